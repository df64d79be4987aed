// Whether a query reports trigger colliders. Queries see triggers unless told otherwise: the
// game's interaction rays look for trigger volumes (the "TriggerEvent" check ray of free mode
// relies on it), so that is the default a caller gets without asking.
#pragma once

namespace physics {

enum class QueryTriggers { Collide, Ignore };

}  // namespace physics
