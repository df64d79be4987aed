#include "Recording.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <string_view>
#include <variant>

#include "SavedKeys.h"
#include "engine/Time.h"
#include "frontend/headless/CoreSteps.h"
#include "frontend/headless/ScriptParser.h"
#include "frontend/headless/Tokenizer.h"
#include "game/PrefKeys.h"

namespace frontend::desktop {

namespace {

// A frame shorter than this is no frame the window runs; the step takes none of length 0.
constexpr float kShortestFrame = 1e-6f;

std::string_view FillName(sdk::Fill fill) {
    switch (fill) {
        case sdk::Fill::Fill:
            return "fill";
        case sdk::Fill::Fail:
            return "fail";
        case sdk::Fill::Never:
            return "never";
    }
    return "fill";
}

// Every format, so that the replay's own --ads cannot change what the ads answer.
std::string AdsList(const sdk::AdFills& fills) {
    std::string list;
    for (std::size_t i = 0; i < sdk::kAdKinds; ++i) {
        const auto kind = static_cast<sdk::AdKind>(i);
        list +=
            fmt::format("{}{}={}", i ? "," : "", sdk::ToString(kind), FillName(fills.Get(kind)));
    }
    return list;
}

std::string_view TypeName(const engine::PrefStore::Value& value) {
    constexpr std::array<std::string_view, 3> kNames = {"int", "float", "string"};
    return kNames[value.index()];
}

// The value as set-pref and expect pref read it back under its type.
std::string ValueText(const engine::PrefStore::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value))
        return fmt::format("{:.9g}", *f);
    return headless::Quoted(std::get<std::string>(value));
}

// The keys that tell where the player is on the level roads, with the coin balance first.
constexpr std::array<std::string_view, 6> kProgressKeys = {
    game::Keys::TotalScore, game::Keys::m,          game::Keys::Quest,
    game::Keys::Quest1,     game::Keys::SavedQuest, game::Keys::SavedQuest1,
};

}  // namespace

Recording::Recording(engine::Engine& engine, std::function<void(float)> runFrame,
                     std::string firstScene)
    : engine_(engine),
      steps_(headless::CoreSteps()),
      player_(engine, {.fps = 60,
                       .firstScene = std::move(firstScene),
                       .runFrame = [this, run = std::move(runFrame)](float seconds) {
                           ++framesRun_;
                           run(seconds);
                       }}) {}

Recording::~Recording() {
    if (active())
        Stop();
}

std::string Recording::Start(const std::string& path, const RecordingStart& start) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_)
        return std::strerror(errno);
    path_ = path;
    scene_.clear();
    started_ = false;
    engine_.log().Info(fmt::format("record: recording to {}", path));
    WriteStart(start);
    return {};
}

void Recording::WriteStart(const RecordingStart& start) {
    const engine::Clock::TimePoint now =
        start.clock.value_or(std::chrono::floor<std::chrono::seconds>(engine_.clock().Now()));
    const std::uint32_t seed = start.seed.value_or(std::random_device{}());
    Write(fmt::format("# A run recorded in the window at {}. Replay it on a save file of its own,",
                      engine::Clock::Format(now)));
    Write("# which it fills: meadow --headless --script THIS-FILE --prefs NEW-FILE");
    Play("set-ads " + AdsList(start.device.ads));
    Play(fmt::format("set-consent {}", sdk::ToString(start.device.consent)));
    Play(fmt::format("set-online {}", start.device.offline ? "no" : "yes"));
    Play(fmt::format("seed {}", seed));
    Play("set-clock " + headless::Quoted(engine::Clock::Format(now)));
    WriteSave();
    // Both runs start again from that save, so the replay begins where the window's run does.
    Play("restart");
    started_ = true;
    NoteScene();
}

void Recording::WriteSave() {
    const std::string& file = engine_.prefs().Path();
    if (file.empty()) {
        Write("# The save was in memory only; its keys were not written.");
        engine_.log().Error("record: the save is in memory only, so the recording has no keys");
        return;
    }
    const SavedKeys saved = ReadSavedKeys(file);
    if (!saved.problem.empty()) {
        Write("# The save could not be read, so its keys were not written: " + saved.problem);
        engine_.log().Error(
            fmt::format("record: cannot read the save {}: {}", file, saved.problem));
    }
    for (const auto& [key, value] : saved.keys)
        Play(fmt::format("set-pref {} {} {}", headless::Quoted(key), TypeName(value),
                         ValueText(value)));
}

void Recording::Stop() {
    if (!active())
        return;
    WriteEnd();
    out_.close();
    engine_.log().Info(fmt::format("record: recording saved to {}", path_));
}

void Recording::WriteEnd() {
    Write("# What the player last saw.");
    Write("expect scene " + headless::Quoted(engine_.activeScene()));
    for (const std::string_view key : kProgressKeys) {
        if (const engine::PrefStore::Value* value = engine_.prefs().Find(key)) {
            Write(fmt::format("expect pref {} {}", key, ValueText(*value)));
        } else {
            Write(fmt::format("expect no-pref {}", key));
        }
    }
}

bool Recording::Play(const std::string& line) {
    const headless::ParsedScript parsed = headless::ParseScript(line, path_, steps_);
    if (!parsed.ok()) {
        engine_.log().Error(fmt::format("record: cannot write the step \"{}\": {}", line,
                                        parsed.errors.front().message));
        return false;
    }
    const headless::PlayOutcome outcome = player_.Play(parsed.script);
    if (!outcome.ok) {
        Write(fmt::format("# not replayed, it failed in the window: {}: {}", line, outcome.seen));
        engine_.log().Error(fmt::format("record: {}: {}", line, outcome.seen));
        return false;
    }
    Write(line);
    NoteScene();
    return true;
}

void Recording::Note(const std::string& line) {
    Write(line);
    NoteScene();
}

void Recording::Frame(float seconds) {
    Play(fmt::format("frame {:.9g}",
                     std::clamp(seconds, kShortestFrame, engine::Time::kDefaultMaxFrame)));
}

void Recording::Write(const std::string& line) {
    out_ << line << '\n';
    // A recording that ends in a crash keeps every step before it.
    out_.flush();
}

void Recording::NoteScene() {
    // Before the restart the window's scene is not the replay's.
    if (!started_ || engine_.activeScene() == scene_)
        return;
    scene_ = engine_.activeScene();
    Write("expect scene " + headless::Quoted(scene_));
}

}  // namespace frontend::desktop
