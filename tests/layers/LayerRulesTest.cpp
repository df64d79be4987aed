// The layer rules, checked on the sources themselves: a file includes headers only of its own
// layer and of the layers below it, and opens no namespace but its folder's. A wrong include
// fails here, with the file, the line and the rule it breaks, instead of waiting for a review.
//
// [SECTION] the layer table
// [SECTION] reading the sources
// [SECTION] the checks
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// [SECTION] the layer table ------------------------------------------------------------------

// A layer is a folder under src/ with `platform/` left out: "engine", "audio/sdl",
// "frontend/headless". Files directly in src/ (the executable's main) are the layer "main".
using Layers = std::set<std::string>;

const Layers kPlatform = {"engine",   "physics", "nav",   "animation", "audio",
                          "graphics", "ui",      "input", "app"};
const Layers kGame = {"flow",   "career",  "horse", "tutorial", "freemode",
                      "combat", "rewards", "ads",   "extras"};

Layers Union(std::initializer_list<Layers> parts) {
    Layers out;
    for (const Layers& part : parts)
        out.insert(part.begin(), part.end());
    return out;
}

// What each layer may include besides itself. Game folders use the platform, and each other only
// where a rule of the game joins them: such a pair is added here, one line each.
const std::map<std::string, Layers>& Rules() {
    static const std::map<std::string, Layers> rules = [] {
        std::map<std::string, Layers> r;
        r["engine"] = {};
        for (const std::string& layer : kPlatform) {
            if (layer != "engine")
                r[layer] = {"engine"};
        }
        r["input"] = {"engine", "ui"};  // the touch controls are widgets on a canvas
        r["audio/sdl"] = {"engine", "audio"};
        r["sdk"] = {"engine"};
        r["kit"] = Union({kPlatform, {"sdk"}});
        const Layers below = Union({kPlatform, {"sdk", "kit"}});
        // The bottom of the game: the names and helpers every game folder shares.
        r["game"] = below;
        for (const std::string& layer : kGame)
            r[layer] = Union({below, {"game"}});
        // The pairs of game folders that the game's rules join. They form no circle, and each
        // is used by some file (both checked below): a rule that runs the other way goes
        // through an event or a mark the lower folder offers (the outcome controller's
        // celebration, the screens' video rewards).
        r["flow"].insert("ads");  // every screen shows the ads and the consent form
        // The level tasks report to the outcome controller, the clock and the HUD; the meal
        // plays on the horse's animator; the race cart spins RotateObjectC; the jump points
        // play their sound through the temporary sound player.
        r["career"].insert({"flow", "horse", "extras"});
        // The meal hides the HUD; the shop shows the cross-promotion link and its video offer;
        // the meadow's feeding spot plays its munch through the temporary sound player.
        r["horse"].insert({"flow", "ads", "extras"});
        r["tutorial"].insert("flow");  // the camera lesson locks the HUD's joystick
        // Kills and the horse's death end the level through the outcome controller and clock;
        // free mode's projectiles keep clear of its main player, and its enemies stand idle while
        // the story holds the world (freezeAll).
        r["combat"].insert({"flow", "freemode"});
        // Free mode's pause takes the banners down, so that none covers its panel.
        r["freemode"].insert("ads");
        r["content"] = Union({below, kGame, {"game"}});
        r["frontend/headless"] = Union({below, kGame, {"game", "content", "audio/sdl"}});
        // The window records a run by playing each recorded step through the script player.
        r["frontend/desktop"] =
            Union({below, kGame, {"game", "content", "audio/sdl", "frontend/headless"}});
        r["main"] =
            Union({below, kGame, {"game", "content", "frontend/headless", "frontend/desktop"}});
        return r;
    }();
    return rules;
}

// Headers of the engine's internal face: the engine's own parts and the platform subsystems use
// them, game code and scenes do not (a behaviour sees engine/Engine.h only). The machinery
// behind both faces and the save file's side of the preference store are the engine's alone.
const std::map<std::string, Layers>& InternalHeaders() {
    static const std::map<std::string, Layers> headers = {
        {"engine/EngineInternal.h", Union({kPlatform, {"audio/sdl", "sdk"}})},
        {"engine/EngineState.h", {"engine"}},
        {"engine/SaveFile.h", {"engine"}},
        {"engine/SaveRecovery.h", {"engine"}},
        {"engine/SaveRows.h", {"engine"}},
        {"engine/Sqlite.h", {"engine"}},
    };
    return headers;
}

// [SECTION] reading the sources --------------------------------------------------------------

const fs::path kSource = fs::path(MEADOW_SOURCE_DIR) / "src";
const fs::path kTests = fs::path(MEADOW_SOURCE_DIR) / "tests";

bool IsCode(const fs::path& p) {
    return p.extension() == ".h" || p.extension() == ".cpp";
}

std::vector<fs::path> CodeUnder(const fs::path& root) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && IsCode(entry.path()))
            out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The layer of a folder under `root`: its path with a leading `platform/` left out.
std::string LayerOfFolder(const fs::path& folder, const fs::path& root) {
    std::string rel = fs::relative(folder, root).generic_string();
    if (rel == ".")
        return "main";
    if (rel.rfind("platform/", 0) == 0)
        rel = rel.substr(9);
    return rel;
}

std::string LayerOf(const fs::path& file, const fs::path& source) {
    return LayerOfFolder(file.parent_path(), source);
}

struct Line {
    int number;
    std::string text;
};

std::vector<Line> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Line> out;
    std::string text;
    for (int n = 1; std::getline(in, text); ++n)
        out.push_back({n, text});
    return out;
}

// Where a quoted include leads: beside the file first, then from src/platform and src/, the
// include folders the build gives every layer.
std::optional<fs::path> Resolve(const fs::path& file, const std::string& include,
                                const fs::path& source) {
    for (const fs::path& base : {file.parent_path(), source / "platform", source}) {
        const fs::path candidate = base / include;
        if (fs::exists(candidate))
            return fs::weakly_canonical(candidate);
    }
    return std::nullopt;
}

std::string Where(const fs::path& file, int line, const fs::path& root) {
    return fs::relative(file, root.parent_path()).generic_string() + ":" + std::to_string(line);
}

// The folder's namespace: "frontend/headless" is frontend::headless.
std::string NamespaceOf(std::string layer) {
    std::string out;
    for (char c : layer) {
        if (c == '/')
            out += "::";
        else
            out += c;
    }
    return out;
}

// Every named namespace a file opens (aliases and anonymous ones are not openings).
std::vector<std::pair<int, std::string>> OpenedNamespaces(const fs::path& file) {
    static const std::regex opening(R"(^\s*namespace\s+([A-Za-z_][A-Za-z0-9_:]*)\s*\{)");
    std::vector<std::pair<int, std::string>> out;
    for (const Line& line : ReadLines(file)) {
        std::smatch m;
        if (std::regex_search(line.text, m, opening))
            out.emplace_back(line.number, m[1].str());
    }
    return out;
}

// The quoted includes of a file: the only ones that lead to our own headers.
const std::regex& QuotedInclude() {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    return quoted;
}

// [SECTION] the checks -----------------------------------------------------------------------

// Breaks of the include rule in a source tree, one line each.
std::vector<std::string> IncludeBreaks(const fs::path& source) {
    const std::regex& quoted = QuotedInclude();
    std::vector<std::string> breaks;
    for (const fs::path& file : CodeUnder(source)) {
        const std::string layer = LayerOf(file, source);
        const auto rule = Rules().find(layer);
        if (rule == Rules().end()) {
            breaks.push_back(Where(file, 1, source) + ": folder '" + layer +
                             "' is not in the layer table of this test");
            continue;
        }
        for (const Line& line : ReadLines(file)) {
            std::smatch m;
            if (!std::regex_search(line.text, m, quoted))
                continue;
            const std::optional<fs::path> target = Resolve(file, m[1].str(), source);
            if (!target) {
                breaks.push_back(Where(file, line.number, source) + ": \"" + m[1].str() +
                                 "\" is no header of the sources");
                continue;
            }
            const fs::path canonicalSource = fs::weakly_canonical(source);
            const std::string used = LayerOf(*target, canonicalSource);
            if (used != layer && !rule->second.count(used)) {
                breaks.push_back(Where(file, line.number, source) + ": layer '" + layer +
                                 "' may not use layer '" + used + "' (\"" + m[1].str() + "\")");
            }
            std::string header = fs::relative(*target, canonicalSource).generic_string();
            if (header.rfind("platform/", 0) == 0)
                header = header.substr(9);
            if (const auto internal = InternalHeaders().find(header);
                internal != InternalHeaders().end() && !internal->second.count(layer)) {
                breaks.push_back(Where(file, line.number, source) + ": layer '" + layer +
                                 "' may not use the engine's internal face (\"" + header +
                                 "\"); engine/Engine.h is its public one");
            }
        }
    }
    return breaks;
}

// Breaks of the namespace rule: a file opens its folder's namespace, or the namespace of a layer
// it may use (to declare one of its types ahead); tests open the namespace of the folder they
// mirror, its `testing` namespace for shared test support, or those of the layers below it.
std::vector<std::string> NamespaceBreaks(const fs::path& root, bool isTest) {
    std::vector<std::string> breaks;
    for (const fs::path& file : CodeUnder(root)) {
        std::string layer = LayerOfFolder(file.parent_path(), root);
        // A test program of its own may sit in a folder below the one of the layer it tests
        // (tests/frontend/desktop/window/); it keeps that layer's namespace.
        for (std::string prefix = layer; isTest && !Rules().count(layer);) {
            const std::size_t slash = prefix.rfind('/');
            if (slash == std::string::npos)
                break;
            prefix = prefix.substr(0, slash);
            if (Rules().count(prefix))
                layer = prefix;
        }
        std::set<std::string> allowed{NamespaceOf(layer)};
        if (isTest)
            allowed.insert(NamespaceOf(layer) + "::testing");
        if (const auto rule = Rules().find(layer); rule != Rules().end()) {
            for (const std::string& used : rule->second)
                allowed.insert(NamespaceOf(used));
        }
        for (const auto& [number, name] : OpenedNamespaces(file)) {
            if (!allowed.count(name)) {
                breaks.push_back(Where(file, number, root) + ": namespace '" + name +
                                 "' in a folder of layer '" + layer + "'");
            }
        }
    }
    return breaks;
}

// The other game folders each game folder uses: the headers it includes and the namespaces it
// opens to declare one of their types ahead.
std::map<std::string, Layers> GamePairsInUse(const fs::path& source) {
    std::map<std::string, Layers> uses;
    const fs::path canonicalSource = fs::weakly_canonical(source);
    for (const fs::path& file : CodeUnder(source)) {
        const std::string layer = LayerOf(file, source);
        if (!kGame.count(layer))
            continue;
        Layers used;
        for (const Line& line : ReadLines(file)) {
            std::smatch m;
            if (!std::regex_search(line.text, m, QuotedInclude()))
                continue;
            if (const std::optional<fs::path> target = Resolve(file, m[1].str(), source))
                used.insert(LayerOf(*target, canonicalSource));
        }
        for (const auto& opened : OpenedNamespaces(file))
            used.insert(opened.second);
        for (const std::string& other : used) {
            if (other != layer && kGame.count(other))
                uses[layer].insert(other);
        }
    }
    return uses;
}

// Pairs of game folders that `rules` allows but no file of the sources uses: such a pair tells a
// reader of a rule of the game that no longer joins the two, so it leaves the table.
std::vector<std::string> UnusedPairs(const std::map<std::string, Layers>& rules,
                                     const fs::path& source) {
    const std::map<std::string, Layers> uses = GamePairsInUse(source);
    std::vector<std::string> unused;
    for (const auto& [layer, allowed] : rules) {
        if (!kGame.count(layer))
            continue;
        const auto use = uses.find(layer);
        for (const std::string& other : allowed) {
            if (kGame.count(other) && (use == uses.end() || !use->second.count(other))) {
                unused.push_back("layer '" + layer + "' may use layer '" + other +
                                 "', but no file of it does: take the pair out of the table");
            }
        }
    }
    return unused;
}

// Circles in `rules`, one line each ("flow -> ads -> flow"): layers that may use each other,
// even through others, are no layers.
std::vector<std::string> Circles(const std::map<std::string, Layers>& rules) {
    enum class Visit { kNew, kOnPath, kDone };
    std::map<std::string, Visit> visits;
    std::vector<std::string> path;
    std::vector<std::string> circles;
    std::function<void(const std::string&)> walk = [&](const std::string& layer) {
        visits[layer] = Visit::kOnPath;
        path.push_back(layer);
        if (const auto rule = rules.find(layer); rule != rules.end()) {
            for (const std::string& used : rule->second) {
                if (visits[used] == Visit::kOnPath) {
                    std::string circle;
                    for (auto at = std::find(path.begin(), path.end(), used); at != path.end();
                         ++at)
                        circle += *at + " -> ";
                    circles.push_back(circle + used);
                } else if (visits[used] == Visit::kNew) {
                    walk(used);
                }
            }
        }
        path.pop_back();
        visits[layer] = Visit::kDone;
    };
    for (const auto& rule : rules) {
        if (visits[rule.first] == Visit::kNew)
            walk(rule.first);
    }
    return circles;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines)
        out << line << '\n';
    return out.str();
}

TEST(LayerRules, EveryIncludeStaysWithinTheLayersItMayUse) {
    const std::vector<std::string> breaks = IncludeBreaks(kSource);
    EXPECT_TRUE(breaks.empty()) << Joined(breaks);
}

TEST(LayerRules, EveryFileOpensOnlyItsFoldersNamespace) {
    for (const auto& [root, isTest] : {std::pair{kSource, false}, std::pair{kTests, true}}) {
        const std::vector<std::string> breaks = NamespaceBreaks(root, isTest);
        EXPECT_TRUE(breaks.empty()) << Joined(breaks);
    }
}

TEST(LayerRules, TheLayersFormNoCircle) {
    const std::vector<std::string> circles = Circles(Rules());
    EXPECT_TRUE(circles.empty()) << Joined(circles);
}

TEST(LayerRules, EveryPairOfGameFoldersInTheTableIsUsed) {
    const std::vector<std::string> unused = UnusedPairs(Rules(), kSource);
    EXPECT_TRUE(unused.empty()) << Joined(unused);
}

TEST(LayerRules, RuleTableKnowsEveryFolderOfTheSources) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        if (!entry.is_directory())
            continue;
        bool hasCode = false;
        for (const auto& f : fs::directory_iterator(entry.path()))
            hasCode = hasCode || (f.is_regular_file() && IsCode(f.path()));
        if (hasCode) {
            EXPECT_TRUE(Rules().count(LayerOf(entry.path() / "x.h", kSource)))
                << entry.path() << " holds code but is no layer of the table";
        }
    }
}

TEST(LayerRules, EngineUsesNoOtherLayerAndInputMayUseUi) {
    EXPECT_TRUE(Rules().at("engine").empty());
    EXPECT_TRUE(Rules().at("input").count("ui"));
    EXPECT_FALSE(Rules().at("physics").count("ui"));
    EXPECT_FALSE(Rules().at("extras").count("content"));
    EXPECT_FALSE(Rules().at("game").count("flow"));
    EXPECT_FALSE(Rules().at("frontend/headless").count("frontend/desktop"));
}

// The checks themselves, on a scratch tree: a wrong include, a foreign namespace (the forward
// declaration of a higher layer's type) and an unknown folder are each caught.
class LayerRulesScratch : public ::testing::Test {
protected:
    LayerRulesScratch()
        : root_(fs::temp_directory_path() /
                ("meadow-layers-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(root_);
    }
    ~LayerRulesScratch() override { fs::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) {
        const fs::path file = root_ / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    fs::path Source() const { return root_ / "src"; }

    fs::path root_;
};

TEST_F(LayerRulesScratch, CatchesAnEngineHeaderThatIncludesPhysics) {
    Write("src/platform/physics/Collider.h", "namespace physics {}\n");
    Write("src/platform/engine/Component.h", "#include \"physics/Collider.h\"\n");
    Write("src/platform/engine/Engine.h", "#include \"Component.h\"\n");  // beside it: fine
    Write("src/platform/input/Joystick.h", "#include \"ui/Widget.h\"\n");
    Write("src/platform/ui/Widget.h", "#include \"engine/Engine.h\"\n");
    const std::vector<std::string> breaks = IncludeBreaks(Source());
    ASSERT_EQ(breaks.size(), 1u) << Joined(breaks);
    EXPECT_NE(breaks[0].find("platform/engine/Component.h:1: layer 'engine' may not use layer "
                             "'physics'"),
              std::string::npos)
        << breaks[0];
}

TEST_F(LayerRulesScratch, KeepsTheEnginesInternalFaceFromGameCode) {
    Write("src/platform/engine/EngineInternal.h", "\n");
    Write("src/platform/ui/Ui.cpp", "#include \"engine/EngineInternal.h\"\n");
    Write("src/flow/mainmenu.cpp", "#include \"engine/EngineInternal.h\"\n");
    const std::vector<std::string> breaks = IncludeBreaks(Source());
    ASSERT_EQ(breaks.size(), 1u) << Joined(breaks);
    EXPECT_NE(breaks[0].find("src/flow/mainmenu.cpp:1: layer 'flow' may not use the engine's "
                             "internal face"),
              std::string::npos)
        << breaks[0];
}

TEST_F(LayerRulesScratch, CatchesUnknownFoldersAndMissingHeaders) {
    Write("src/gadgets/Thing.cpp", "\n");
    Write("src/extras/Prop.cpp", "#include \"extras/Nowhere.h\"\n");
    const std::string breaks = Joined(IncludeBreaks(Source()));
    EXPECT_NE(breaks.find("folder 'gadgets' is not in the layer table"), std::string::npos)
        << breaks;
    EXPECT_NE(breaks.find("\"extras/Nowhere.h\" is no header of the sources"), std::string::npos)
        << breaks;
}

TEST_F(LayerRulesScratch, CatchesAForeignNamespaceButNotAliasesOrAnonymousOnes) {
    Write("src/platform/engine/Component.h",
          "namespace physics {\nclass Collider;\n}\nnamespace engine {\nnamespace {\n}\n}\n");
    Write("src/platform/engine/Files.cpp", "namespace fs = std::filesystem;\n");
    Write("src/frontend/headless/Run.cpp", "namespace frontend::headless {\n}\n");
    const std::vector<std::string> breaks = NamespaceBreaks(Source(), false);
    ASSERT_EQ(breaks.size(), 1u) << Joined(breaks);
    EXPECT_NE(breaks[0].find("Component.h:1: namespace 'physics' in a folder of layer 'engine'"),
              std::string::npos)
        << breaks[0];
}

TEST(LayerRulesCircles, CatchesACircleThroughOtherLayersButNotADiamond) {
    const std::map<std::string, Layers> rules = {
        {"engine", {}},
        {"flow", {"engine", "ads"}},
        {"ads", {"engine", "horse"}},
        {"horse", {"engine", "flow"}},
        {"content", {"engine", "flow", "horse"}},  // two roads to engine: no circle
    };
    const std::vector<std::string> circles = Circles(rules);
    ASSERT_EQ(circles.size(), 1u) << Joined(circles);
    EXPECT_EQ(circles[0], "ads -> horse -> flow -> ads");
}

TEST_F(LayerRulesScratch, CatchesAnAllowedPairOfGameFoldersThatNoFileUses) {
    Write("src/ads/MediationManager.h", "namespace ads {}\n");
    Write("src/flow/mainmenu.cpp", "#include \"ads/MediationManager.h\"\n");
    // A type of flow declared ahead is a use of flow too.
    Write("src/career/DestroyObjects.h", "namespace flow {\nclass QuestManager;\n}\n");
    Write("src/platform/engine/Engine.h", "\n");
    Write("src/horse/gameplay.cpp", "#include \"engine/Engine.h\"\n");
    const std::map<std::string, Layers> rules = {
        {"flow", {"engine", "ads"}},
        {"career", {"engine", "flow"}},
        {"horse", {"engine", "ads"}},
    };
    const std::vector<std::string> unused = UnusedPairs(rules, Source());
    ASSERT_EQ(unused.size(), 1u) << Joined(unused);
    EXPECT_NE(unused[0].find("layer 'horse' may use layer 'ads', but no file of it does"),
              std::string::npos)
        << unused[0];
}

}  // namespace
