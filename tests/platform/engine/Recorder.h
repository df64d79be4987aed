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

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string who) : journal_(journal), who_(std::move(who)) {}
    void Awake() override { journal_.Add(who_, "Awake"); }
    void OnEnable() override { journal_.Add(who_, "OnEnable"); }
    void Start() override { journal_.Add(who_, "Start"); }
    void Update() override { journal_.Add(who_, "Update"); }
    void LateUpdate() override { journal_.Add(who_, "LateUpdate"); }
    void FixedUpdate() override { journal_.Add(who_, "FixedUpdate"); }
    void OnDisable() override { journal_.Add(who_, "OnDisable"); }
    void OnDestroy() override { journal_.Add(who_, "OnDestroy"); }

private:
    Journal& journal_;
    std::string who_;
};
