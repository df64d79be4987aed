/*
 * Update repeats what Awake did, so a panel shown by other code does not stay up.
 */
#include "joghar.h"

#include "flow/SetShown.h"

namespace career {

void joghar::Awake() {
    flow::SetShown(myPanel, false);
}

void joghar::Update() {
    flow::SetShown(myPanel, false);
}

}  // namespace career
