/*
 * Publishes itself as the shared selector, then selects the level under "Quest".
 */
#include "levels.h"

namespace flow {

void levels::Start() {
    instance = engine::Handle<levels>(*this);
    Select("Quest");
}

}  // namespace flow
