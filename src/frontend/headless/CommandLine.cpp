#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "ExitCode.h"
#include "content/SaveLocation.h"
#include "engine/Time.h"
#include "game/Scenes.h"

namespace frontend::headless {

namespace {

// The fewest frames a second whose frame fits the engine's longest step.
constexpr int kSlowestFps = static_cast<int>(1.0f / engine::Time::kDefaultMaxFrame + 0.5f);
constexpr int kFastestFps = 1000;

// The initial values are the real defaults: default_str only sets what the help shows. A default
// skips the option's check, yet ParseCommandLine dereferences its conversion without a test, so
// each converted text here must itself parse.
struct Raw {
    std::uint32_t seed = 0;
    std::string window = "1280x720";
    std::string os;
    std::string ads = "all=fill";
    std::string consent = "not-required";
    std::string clock{engine::Clock::kHeadlessStart};
};

void DescribeDevice(CLI::App& app, CommandLine& line, Raw& raw) {
    app.add_option("--ads", raw.ads, "How each ad format answers: FORMAT=HOW,...")
        ->type_name("LIST")
        ->default_str(raw.ads)
        ->check(
            [](const std::string& text) {
                // CLI11 reads an empty string from a check as accepted and other text as the
                // error. This object is scratch; the value that is kept is parsed again after the
                // parse.
                sdk::AdFills fills;
                return fills.Apply(text);
            },
            "LIST");
    app.add_option("--consent", raw.consent, "What the consent region asks")
        ->type_name("MODE")
        ->default_str(raw.consent)
        ->check(CLI::IsMember({"not-required", "required", "no-form", "update-error", "load-error",
                               "dismiss-error"}));
    app.add_flag("--offline", line.device.offline, "The device has no internet");
}

void Describe(CLI::App& app, CommandLine& line, Raw& raw) {
    app.add_option("--prefs", line.prefs, "The save file (SQLite)")
        ->type_name("PATH")
        ->default_str(line.prefs);
    app.add_option("--seed", raw.seed, "Seed of the random generator")->type_name("N");
    app.add_flag("--headless", line.headless, "Run without a window (needs --script)");
    app.add_option("--script", line.script,
                   "The playthrough script to play (in the window unless --headless)")
        ->type_name("FILE");
    app.add_option("--fps", line.fps, "Frames per second of the headless run")
        ->type_name("N")
        ->check(
            [](const std::string& text) {
                int n = 0;
                const char* last = text.data() + text.size();
                const auto [end, error] = std::from_chars(text.data(), last, n);
                if (error != std::errc() || end != last || n > kFastestFps)
                    return fmt::format("N is a whole number from {} to {}", kSlowestFps,
                                       kFastestFps);
                // A longer frame would be cut to the engine's longest step, and the game would
                // run slower than the script counts.
                if (n < kSlowestFps)
                    return fmt::format(
                        "the engine steps at most 1/{} s a frame, so N is at "
                        "least {}",
                        kSlowestFps, kSlowestFps);
                return std::string();
            },
            "N")
        ->default_val(60);
    app.add_flag("--quiet", line.quiet, "Do not echo the game's log to stdout");
    // An empty FILE would read as no screenshot and open the interactive window instead.
    app.add_option("--screenshot", line.screenshot, "Render, save a PNG to FILE and exit")
        ->type_name("FILE")
        ->check(
            [](const std::string& file) {
                return file.empty() ? std::string("FILE is empty") : std::string();
            },
            "FILE");
    app.add_option("--frames", line.frames, "Frames to render before the screenshot")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->needs("--screenshot");
    app.add_option("--window", raw.window, "Size of the window")
        ->type_name("WxH")
        ->default_str(raw.window)
        ->check(
            [](const std::string& text) {
                constexpr app::WindowSize kMost = app::kLargestDisplay;
                return app::ParseWindowSize(text)
                           ? std::string()
                           : fmt::format(
                                 "a size like 1280x720 is expected, at most {} pixels a "
                                 "side and {}x{} in all (an 8K display)",
                                 kMost.width, kMost.width, kMost.height);
            },
            "WxH");
    app.add_option("--scene", line.scene, "The scene the window starts in")
        ->type_name("NAME")
        ->default_str(line.scene);
    app.add_option("--os", raw.os, "The operating-system description the game reads")
        ->type_name("TEXT")
        ->needs("--headless");
    DescribeDevice(app, line, raw);
    app.add_option("--record", line.record,
                   "Record the window's run as a playthrough script into FILE")
        ->type_name("FILE")
        ->check(
            [](const std::string& file) {
                return file.empty() ? std::string("FILE is empty") : std::string();
            },
            "FILE");
    app.add_option("--clock", raw.clock,
                   "Local date and time a script's or a recording's run starts at")
        ->type_name("\"YYYY-MM-DD HH:MM:SS\"")
        ->default_str(raw.clock)
        ->check(
            [](const std::string& text) {
                return engine::Clock::Parse(text)
                           ? std::string()
                           : std::string("a local time like \"2025-06-02 09:00:00\" is expected");
            },
            "TIME");
    app.get_option("--screenshot")->needs("--frames");
    app.get_option("--headless")->needs("--script");
    app.get_option("--headless")->excludes("--screenshot");
    app.get_option("--script")->excludes("--screenshot");
    app.get_option("--headless")->excludes("--window");
    app.get_option("--headless")->excludes("--scene");
    app.get_option("--record")->excludes("--headless");
    app.get_option("--record")->excludes("--script");
    app.get_option("--record")->excludes("--screenshot");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& errors) {
    ParsedCommandLine parsed;
    parsed.line.prefs = content::DefaultSavePath();
    parsed.line.scene = std::string(game::Scenes::kFirst);
    CLI::App app{"Meadow: the life of a horse in the countryside", "meadow"};
    Raw raw;
    Describe(app, parsed.line, raw);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        parsed.exitCode = kPassed;
        return parsed;
    } catch (const CLI::ParseError& e) {
        // One line naming the problem; CLI11's own report adds a second one about --help.
        std::string why = e.what();
        std::replace(why.begin(), why.end(), '\n', ' ');
        errors << "meadow: " << why << " (see --help)\n";
        parsed.exitCode = kBadInput;
        return parsed;
    }
    // The window alone keeps the device's clock.
    parsed.line.clockGiven = app.count("--clock") > 0;
    if (parsed.line.clockGiven && parsed.line.script.empty() && parsed.line.record.empty()) {
        errors << "meadow: --clock needs --script or --record (see --help)\n";
        parsed.exitCode = kBadInput;
        return parsed;
    }
    if (app.count("--seed") > 0)
        parsed.line.seed = raw.seed;
    if (app.count("--os") > 0)
        parsed.line.os = raw.os;
    parsed.line.window = *app::ParseWindowSize(raw.window);
    parsed.line.device.ads = *sdk::AdFills::Parse(raw.ads);
    parsed.line.device.consent = *sdk::ParseConsentMode(raw.consent);
    parsed.line.clock = *engine::Clock::Parse(raw.clock);
    return parsed;
}

}  // namespace frontend::headless
