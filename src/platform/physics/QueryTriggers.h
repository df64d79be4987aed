// Whether a query reports trigger colliders. Queries see triggers unless told otherwise, as
// in the engines we mirror (the "TriggerEvent" check ray of free mode relies on it).
#pragma once

namespace physics {

enum class QueryTriggers { Collide, Ignore };

}  // namespace physics
