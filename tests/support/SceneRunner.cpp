#include "SceneRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/ObjectPath.h"
#include "engine/Statics.h"

SceneRunner::SceneRunner(float frame) : frame_(frame) {
    engine::ResetAllStatics();
}

SceneRunner::~SceneRunner() {
    engine::ResetAllStatics();
}

int SceneRunner::FramesIn(float seconds) const {
    return static_cast<int>(std::lround(static_cast<double>(seconds) / frame_));
}

void SceneRunner::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        e.Frame(frame_);
}

void SceneRunner::RunFor(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool SceneRunner::RunUntil(const std::function<bool()>& done, float seconds) {
    const int frames = FramesIn(seconds);
    for (int i = 0; i < frames; ++i) {
        e.Frame(frame_);
        if (done())
            return true;
    }
    return false;
}

int SceneRunner::LogCount(std::string_view text) const {
    return e.log().Count(text);
}

int SceneRunner::LogLineCount(std::string_view line) const {
    int n = 0;
    for (const engine::LogLine& l : e.log().Lines())
        n += l.text == line;
    return n;
}

int SceneRunner::ErrorLogCount(std::string_view text) const {
    int n = 0;
    for (const engine::LogLine& l : e.log().Lines())
        n += l.level == engine::LogLevel::Error && l.text.find(text) != std::string::npos;
    return n;
}

engine::GameObject* SceneRunner::FindAny(std::string_view path) const {
    engine::GameObject* found = nullptr;
    e.ForEachObject([&](engine::GameObject& o) {
        if (!found && engine::PathMatches(o, path))
            found = &o;
    });
    return found;
}

namespace {

// A missing object fails the test and stops it (gtest reports the exception) before any use.
engine::GameObject& Found(engine::GameObject* object, const char* what, std::string_view path) {
    if (!object) {
        ADD_FAILURE() << "no " << what << " " << path;
        throw std::runtime_error("no " + std::string(what) + " " + std::string(path));
    }
    return *object;
}

}  // namespace

engine::GameObject& SceneRunner::Get(std::string_view path) const {
    return Found(Find(path), "active object", path);
}

engine::GameObject& SceneRunner::GetAny(std::string_view path) const {
    return Found(FindAny(path), "object", path);
}
