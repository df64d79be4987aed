// A behaviour that writes every life-cycle call it gets into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

struct Journal {
    std::vector<std::string> calls;
    void Add(const std::string& who, const std::string& what) { calls.push_back(who + "." + what); }
    // Index of the first entry, or -1.
    int IndexOf(const std::string& entry) const {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == entry)
                return static_cast<int>(i);
        }
        return -1;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == entry;
        return n;
    }
};

// A call that comes while its object is inactive (or, past Awake, while it is disabled) is
// followed by an extra "who.inactive" entry, which no correct journal contains.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string who) : journal_(journal), who_(std::move(who)) {}
    void Awake() override { Note("Awake", gameObject().activeInHierarchy()); }
    void OnEnable() override { Note("OnEnable", isActiveAndEnabled()); }
    void Start() override { Note("Start", isActiveAndEnabled()); }
    void Update() override { Note("Update", isActiveAndEnabled()); }
    void LateUpdate() override { Note("LateUpdate", isActiveAndEnabled()); }
    void FixedUpdate() override { Note("FixedUpdate", isActiveAndEnabled()); }
    void OnDisable() override { Note("OnDisable", true); }
    void OnDestroy() override { Note("OnDestroy", true); }

private:
    void Note(const char* what, bool allowed) {
        journal_.Add(who_, what);
        if (!allowed)
            journal_.Add(who_, "inactive");
    }

    Journal& journal_;
    std::string who_;
};

// The calls of one behaviour, without its name.
inline std::vector<std::string> Only(const Journal& j, const std::string& who) {
    std::vector<std::string> out;
    for (const auto& c : j.calls) {
        if (c.rfind(who + ".", 0) == 0)
            out.push_back(c.substr(who.size() + 1));
    }
    return out;
}

// Checks one behaviour's calls against the life-cycle rules; returns what broke them, or "".
// `ended`: the behaviour is gone, so an Awake must have been answered by an OnDestroy.
inline std::string LifeCycleError(const std::vector<std::string>& calls, bool ended) {
    bool awake = false, on = false, started = false, destroyed = false;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& c = calls[i];
        const std::string at = " at call " + std::to_string(i) + " (" + c + ")";
        if (destroyed)
            return "a call after OnDestroy" + at;
        if (c == "inactive")
            return "a call while inactive" + (i > 0 ? " (" + calls[i - 1] + ")" : std::string());
        if (c == "Awake") {
            if (awake)
                return "a second Awake" + at;
            awake = true;
            continue;
        }
        if (!awake)
            return "a call before Awake" + at;
        if (c == "OnEnable") {
            if (on)
                return "OnEnable twice" + at;
            on = true;
        } else if (c == "OnDisable") {
            if (!on)
                return "OnDisable without OnEnable" + at;
            on = false;
        } else if (c == "Start") {
            if (started || !on)
                return "Start twice or while disabled" + at;
            started = true;
        } else if (c == "Update" || c == "LateUpdate" || c == "FixedUpdate") {
            if (!started || !on)
                return "an update before Start or while disabled" + at;
        } else if (c == "OnDestroy") {
            if (on)
                return "OnDestroy while enabled" + at;
            destroyed = true;
        }
    }
    if (ended && awake && !destroyed)
        return "an Awake never answered by OnDestroy";
    return {};
}
