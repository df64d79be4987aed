#include "ObjectPath.h"

#include "GameObject.h"

namespace engine {

bool IsWellFormedPath(std::string_view path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    if (path.empty())
        return false;
    // No empty name: no slash at either end, no two in a row.
    return !path.starts_with('/') && !path.ends_with('/') &&
           path.find("//") == std::string_view::npos;
}

bool PathMatches(const GameObject& object, std::string_view path) {
    const std::string_view whole = path;
    const bool fromRoot = path.starts_with('/');
    if (fromRoot)
        path.remove_prefix(1);
    // From the end: the object's own name, then its parent's, and so on. Most objects fail on
    // their own name, so the path's form is checked only for a match.
    const Transform* at = &object.transform();
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->gameObject().name() != last)
            return false;
        if (slash == std::string_view::npos)
            return (!fromRoot || at->parent() == nullptr) && IsWellFormedPath(whole);
        path = path.substr(0, slash);
        at = at->parent();
    }
}

}  // namespace engine
