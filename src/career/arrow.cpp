#include "arrow.h"

#include "engine/Engine.h"

namespace career {

void arrow::Update() {
    // Required by the scene; a missing one leaves the pointer as it is rather than crash.
    if (const engine::GameObject* d = destination.get())
        transform().LookAt(d->transform().position());
}

}  // namespace career
