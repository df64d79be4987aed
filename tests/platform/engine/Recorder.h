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
