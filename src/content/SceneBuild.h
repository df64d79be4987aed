// A scene is built in two phases. Phase one makes every object, widget and component from the
// builder's tables; phase two, Wire(), sets every reference by path once all of them exist.
// A builder never reads a reference another helper was meant to have made: it names it by
// path, and a path that names nothing is one error line naming the scene, the component, the
// field and the path, instead of a null dereference that only the call order prevents.
//
//   content::SceneBuild build(engine, game::Scenes::kMainMenu);
//   auto& menu = holder.AddComponentWith<flow::mainmenu>([&](flow::mainmenu& m) {
//       build.Link(m, "playbtn", m.playbtn, "menu/playbtn");
//   });
//   build.OnClick(playButton, "mainmenu", &flow::mainmenu::PlayLevel);
//   build.Wire();
//
// Paths follow the engine's rule (engine/ObjectPath.h) and are looked up among the objects made
// since the build began, active or not, so a survivor of an earlier scene is never picked up by
// mistake. A path must name exactly one object; `under` narrows the search to one subtree (a
// level's own objects).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "ui/Button.h"

namespace content {

class SceneBuild {
public:
    // What the paths may name: the objects made since the build began, or (for a piece built
    // again into a running scene, such as the character after a retry) every object there.
    enum class Scope { NewObjects, WholeScene };

    SceneBuild(engine::Engine& engine, std::string_view scene, Scope scope = Scope::NewObjects);
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    engine::Engine& engine() const { return engine_; }
    const std::string& scene() const { return scene_; }

    // `slot`, the reference field `field` of `owner`, will hold the object at `path` (T is
    // engine::GameObject) or that object's component T.
    template <typename T>
    void Link(engine::Component& owner, std::string_view field, engine::Handle<T>& slot,
              std::string path, const engine::GameObject* under = nullptr) {
        Defer(
            Describe(owner), field, std::move(path), under,
            [owner = engine::Handle<engine::Component>(owner), &slot](engine::GameObject& found) {
                if (!owner)
                    return true;  // gone before the wiring: nothing to set
                T* target = Pick<T>(found);
                if (target)
                    slot = engine::Handle<T>(*target);
                return target != nullptr;
            },
            TypeName<T>());
    }

    // A press of `button` calls `act` on the behaviour T of the object at `path`. The listener
    // belongs to that behaviour, so it goes when the behaviour goes.
    template <typename T, typename Act>
    requires std::invocable<Act&, T&>
    void OnClick(ui::Button& button, std::string path, Act act,
                 const engine::GameObject* under = nullptr) {
        Defer(
            Describe(button), "onClick", std::move(path), under,
            [button = engine::Handle<ui::Button>(button),
             act = std::move(act)](engine::GameObject& found) mutable {
                T* target = found.GetComponent<T>();
                if (!target)
                    return false;
                if (ui::Button* b = button.get()) {
                    b->onClick.AddListener(*target, [target = engine::Handle<T>(*target), act] {
                        if (T* t = target.get())
                            act(*t);
                    });
                }
                return true;
            },
            TypeName<T>());
    }
    // The same for a handler that takes nothing.
    template <typename T>
    void OnClick(ui::Button& button, std::string path, void (T::*handler)(),
                 const engine::GameObject* under = nullptr) {
        OnClick<T>(
            button, std::move(path), [handler](T& t) { (t.*handler)(); }, under);
    }

    // Any other use of an object that must wait until every object exists (a toggle's
    // listener, a camera pad given to its camera): `use` runs in Wire() with the component T of
    // the object at `path`. `who` and `field` name the user in the error line.
    template <typename T, typename Use>
    requires std::invocable<Use&, T&>
    void Then(std::string who, std::string_view field, std::string path, Use use,
              const engine::GameObject* under = nullptr) {
        Defer(
            std::move(who), field, std::move(path), under,
            [use = std::move(use)](engine::GameObject& found) mutable {
                T* target = Pick<T>(found);
                if (target)
                    use(*target);
                return target != nullptr;
            },
            TypeName<T>());
    }

    // Whether `path` names exactly one object of the build's scope now: for a piece that links
    // to what only some scenes have.
    bool Names(std::string_view path) const;

    // Phase two: resolves every reference in the order they were named. Returns how many
    // named nothing (each logged once). Runs once; later calls do nothing.
    int Wire();

    // "flow::mainmenu on \"mainmenu\"": how the error lines name a component.
    static std::string Describe(const engine::Component& component);

private:
    // Sets the reference from the one object the path names; false when that object lacks
    // what the reference needs.
    using Resolve = std::function<bool(engine::GameObject&)>;
    struct Reference {
        std::string who;
        std::string field;
        std::string path;
        engine::Handle<engine::GameObject> under;
        bool scoped = false;
        Resolve resolve;
        std::string wants;  // the component the object must carry, for the error line
    };

    template <typename T>
    static T* Pick(engine::GameObject& found) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return &found;
        else
            return found.GetComponent<T>();
    }
    template <typename T>
    static std::string TypeName() {
        return Demangle(typeid(T).name());
    }
    static std::string Demangle(const char* mangled);

    void Defer(std::string who, std::string_view field, std::string path,
               const engine::GameObject* under, Resolve resolve, std::string wants);
    using ByName = std::unordered_multimap<std::string_view, engine::GameObject*>;
    std::vector<engine::GameObject*> Candidates(const Reference& reference,
                                                const ByName& byName) const;
    void Fail(const Reference& reference, std::string_view what) const;

    engine::Engine& engine_;
    std::string scene_;
    std::unordered_set<std::uint64_t> before_;  // objects that existed when the build began
    std::vector<Reference> references_;
    bool wired_ = false;
};

}  // namespace content
