#include "levels.h"
#include "game/PrefKeys.h"

namespace flow {

void levels::Start() {
    instance = engine::Handle<levels>(*this);
    Select(game::Keys::Quest);
}

}  // namespace flow
