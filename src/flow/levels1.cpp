#include "levels1.h"
#include "game/PrefKeys.h"

namespace flow {

void levels1::Start() {
    instance = engine::Handle<levels1>(*this);
    Select(game::Keys::Quest1);
}

}  // namespace flow
