/*
 * Publishes its own shared handle, then selects the level under "Quest1".
 */
#include "levels1.h"

namespace flow {

void levels1::Start() {
    instance = engine::Handle<levels1>(*this);
    Select("Quest1");
}

}  // namespace flow
