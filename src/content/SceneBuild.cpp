#include "SceneBuild.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "engine/ObjectPath.h"

namespace content {

namespace {

std::uint64_t Key(const engine::ObjectId id) {
    return (static_cast<std::uint64_t>(id.slot) << 32) | id.gen;
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root)
            return true;
    }
    return false;
}

}  // namespace

SceneBuild::SceneBuild(engine::Engine& engine, std::string_view scene, Scope scope)
    : engine_(engine), scene_(scene) {
    if (scope == Scope::NewObjects)
        engine_.ForEachObject([this](const engine::GameObject& o) { before_.insert(Key(o.id())); });
}

std::string SceneBuild::Demangle(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

std::string SceneBuild::Describe(const engine::Component& component) {
    return fmt::format("{} on \"{}\"", Demangle(typeid(component).name()),
                       component.gameObject().name());
}

void SceneBuild::Defer(std::string who, std::string_view field, std::string path,
                       const engine::GameObject* under, Resolve resolve, std::string wants) {
    references_.push_back(
        {.who = std::move(who),
         .field = std::string(field),
         .path = std::move(path),
         .under = engine::Handle<engine::GameObject>(const_cast<engine::GameObject*>(under)),
         .scoped = under != nullptr,
         .resolve = std::move(resolve),
         .wants = std::move(wants)});
}

std::vector<engine::GameObject*> SceneBuild::Candidates(const Reference& reference,
                                                        const ByName& byName) const {
    std::vector<engine::GameObject*> found;
    const engine::GameObject* root = reference.under.get();
    if (reference.scoped && !root)
        return found;  // the subtree it was meant for is gone
    const std::string_view path = reference.path;
    const std::string_view leaf = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
    const auto [first, last] = byName.equal_range(leaf);
    for (auto it = first; it != last; ++it) {
        engine::GameObject* o = it->second;
        if (engine::PathMatches(*o, path) && (!root || IsWithin(*o, *root)))
            found.push_back(o);
    }
    return found;
}

void SceneBuild::Fail(const Reference& reference, std::string_view what) const {
    engine_.log().Error(fmt::format("Scene \"{}\": {}, field {}: {} \"{}\"", scene_, reference.who,
                                    reference.field, what, reference.path));
}

bool SceneBuild::Names(std::string_view path) const {
    int found = 0;
    engine_.ForEachObject([&](const engine::GameObject& o) {
        if (!before_.contains(Key(o.id())) && engine::PathMatches(o, path))
            ++found;
    });
    return found == 1;
}

int SceneBuild::Wire() {
    if (wired_)
        return 0;
    wired_ = true;
    // Every object made since the build began, by name: a path's last name picks the few
    // objects the path can name.
    ByName byName;
    engine_.ForEachObject([&](const engine::GameObject& o) {
        if (!before_.contains(Key(o.id())))
            byName.emplace(o.name(), const_cast<engine::GameObject*>(&o));
    });
    int failures = 0;
    for (Reference& reference : references_) {
        const std::vector<engine::GameObject*> found = Candidates(reference, byName);
        if (found.size() != 1) {
            Fail(reference,
                 found.empty() ? "no object at" : fmt::format("{} objects at", found.size()));
            ++failures;
        } else if (!reference.resolve(*found.front())) {
            Fail(reference, fmt::format("no {} on the object at", reference.wants));
            ++failures;
        }
    }
    references_.clear();
    return failures;
}

}  // namespace content
