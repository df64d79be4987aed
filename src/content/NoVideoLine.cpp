#include "NoVideoLine.h"

#include "SceneWidgets.h"
#include "ads/NoVideoNotice.h"

namespace content {

void AddNoVideoNotice(engine::GameObject& canvas) {
    engine::GameObject& notice = AddChild(canvas, "novideoNotice");
    // Below the popups' buttons and the menus' button rows, clear of both banners.
    ui::Text& line = AddText(notice, "novideoLine", ads::NoVideoNotice::kText,
                             {.x = 390, .y = 610, .width = 500, .height = 50});
    line.gameObject().SetActive(false);
    notice.AddComponentWith<ads::NoVideoNotice>([&](ads::NoVideoNotice& n) {
        n.line = engine::Handle<engine::GameObject>(line.gameObject());
    });
}

}  // namespace content
