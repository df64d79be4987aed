#include "FullScreenKey.h"

namespace frontend::desktop {

void FullScreenKey::AfterFrame(app::Application& app) {
    if (!before_)
        return;
    if (app.fullScreen() == *before_)
        app.SetFullScreen(!*before_);
    before_.reset();
}

}  // namespace frontend::desktop
