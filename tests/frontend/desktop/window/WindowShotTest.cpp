// The window itself, under a virtual X server: build/meadow renders the main menu and the world
// and saves screenshots, and the pictures show what a player would see there. Each case starts
// its own Xvfb on a free display (Xvfb picks it: -displayfd) and skips when Xvfb cannot start.
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Picture.h"
#include "VirtualDisplay.h"

namespace frontend::desktop::testing {
namespace {

int Difference(Picture::Pixel a, Picture::Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool Orange(Picture::Pixel p) {
    return p.r > 200 && p.g > 110 && p.g < 200 && p.b < 110;
}
bool NearWhite(Picture::Pixel p) {
    return p.r > 225 && p.g > 225 && p.b > 225;
}
// The titles' and the countdown's warm yellow.
bool Warm(Picture::Pixel p) {
    return p.r > 225 && p.g > 195 && p.b > 90 && p.b < 175;
}
// A lit star's gold.
bool Gold(Picture::Pixel p) {
    return p.r > 220 && p.g > 160 && p.b < 90;
}
// An unlit star's grey.
bool Grey(Picture::Pixel p) {
    return std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 25 && p.r > 110 && p.r < 200;
}
// The worn mark's green.
bool Green(Picture::Pixel p) {
    return p.g > 180 && p.r < 160 && p.b < 160 && p.g > p.r + 60;
}
// Near a colour, each channel within `tolerance`.
auto Near(Picture::Pixel want, int tolerance = 30) {
    return [=](Picture::Pixel p) {
        return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
               std::abs(p.b - want.b) <= tolerance;
    };
}

class WindowShot : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::unique_ptr<VirtualDisplay> x;

    void SetUp() override {
        x = std::make_unique<VirtualDisplay>();
        if (x->display().empty())
            GTEST_SKIP() << "Xvfb cannot start here (is the xvfb package installed?); the "
                            "window is not tested";
        folder =
            std::filesystem::temp_directory_path() / ("meadow-window-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }

    // Plays scripts/window/NAME in the window, its screenshots saved in the test's folder; the
    // run must pass.
    void PlayScript(const std::string& name) {
        const std::string log = (folder / "script.log").string();
        const std::string command =
            "cd '" + folder.string() + "' && DISPLAY=" + x->display() +
            " ASAN_OPTIONS=detect_leaks=0 '" + MEADOW_BINARY_DIR + "/meadow' --quiet --prefs '" +
            (folder / "save.sqlite3").string() + "' --script '" + MEADOW_SOURCE_DIR +
            "/scripts/window/" + name + "' >'" + log + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream said;
        said << in.rdbuf();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said.str();
    }
    // A picture the script saved, 1280 x 720.
    Picture Saved(const std::string& file) {
        std::optional<Picture> picture = ReadPng((folder / file).string());
        EXPECT_TRUE(picture) << "no picture " << file;
        if (picture) {
            EXPECT_EQ(picture->width, 1280) << file;
            EXPECT_EQ(picture->height, 720) << file;
        }
        return picture.value_or(Picture{});
    }

    // Runs build/meadow in the virtual display; returns the picture it saved.
    Picture Shoot(const std::string& scene, const std::string& size) {
        const std::string shot = (folder / (scene + ".png")).string();
        const std::string log = (folder / "meadow.log").string();
        // Under the address sanitizer the leak check stays off for the window: Mesa's driver
        // and D-Bus keep allocations to the end, and the driver is unloaded before the check
        // runs, so its reports cannot even be told apart. Address and UB checks stay on.
        const std::string command = "DISPLAY=" + x->display() + " ASAN_OPTIONS=detect_leaks=0 '" +
                                    MEADOW_BINARY_DIR + "/meadow' --quiet --prefs '" +
                                    (folder / "save.sqlite3").string() + "' --scene " + scene +
                                    " --window " + size + " --screenshot '" + shot +
                                    "' --frames 30 >'" + log + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream said;
        said << in.rdbuf();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said.str();
        std::optional<Picture> picture = ReadPng(shot);
        EXPECT_TRUE(picture) << "no readable PNG at " << shot << "\n" << said.str();
        return picture.value_or(Picture{});
    }
};

// The title screen: the game's name, the Home button and the player's horse over the meadow.
TEST_F(WindowShot, TitleShowsTheGamesNameHomeButtonAndHorseOverTheBackdrop) {
    const Picture menu = Shoot("Title", "1280x720");
    ASSERT_EQ(menu.width, 1280);
    ASSERT_EQ(menu.height, 720);
    // The Home button's rectangle {520, 300, 240, 60}: its face, below the label, is orange
    // and unlike the backdrop above it.
    EXPECT_GT(menu.Count(530, 345, 220, 8, Orange), 220 * 8 * 9 / 10);
    EXPECT_GT(Difference(menu.At(640, 350), menu.At(640, 250)), 150);
    // The label "Home" is light text; the name "Meadow" {390, 60, 500, 110} large and warm.
    EXPECT_GT(menu.Count(580, 305, 120, 50, NearWhite), 150);
    EXPECT_GT(menu.Count(390, 60, 500, 110, Warm), 3000);
    EXPECT_EQ(menu.Count(440, 200, 400, 80, NearWhite), 0) << "nothing drawn where no widget is";
    // The horse {470, 390, 340, 250} in a fresh save's bay coat.
    EXPECT_GT(menu.Count(470, 390, 340, 250, Near({117, 64, 31})), 6000);
}

TEST_F(WindowShot, WorldShowsSkyGroundHomeButtonAndJoystick) {
    const Picture world = Shoot("MainScene", "1280x720");
    ASSERT_EQ(world.width, 1280);
    // Sky above, blue over red; grass below, green over both.
    const auto sky = world.At(640, 4);
    EXPECT_GT(sky.b, sky.r + 20);
    const auto grass = world.At(1000, 680);
    EXPECT_GT(grass.g, grass.r + 30);
    EXPECT_GT(grass.g, grass.b + 30);
    // Home at {1080, 20, 180, 60}: its face below the label.
    EXPECT_GT(world.Count(1095, 68, 150, 7, Orange), 150 * 7 * 9 / 10);
    // The joystick {60, 460, 200, 200} lightens the grass under it; its knob most.
    EXPECT_GT(Difference(world.At(160, 560), world.At(400, 560)), 60);
    // Something stands on the meadow between them: the horse, the foal, the rocks.
    const int grassLike = world.Count(300, 200, 680, 260, [&](Picture::Pixel p) {
        return Difference(p, world.At(640, 600)) < 40;
    });
    EXPECT_LT(grassLike, 680 * 260 * 95 / 100);
}

TEST_F(WindowShot, AWindowOfAnotherShapeKeepsTheLayoutWholeBetweenBars) {
    const Picture menu = Shoot("Title", "1000x800");
    ASSERT_EQ(menu.width, 1000);
    ASSERT_EQ(menu.height, 800);
    // Scale 1000 / 1280 = 0.78125, so the layout is 562.5 pixels high with bars of 118.75.
    EXPECT_LT(Difference(menu.At(500, 40), {0, 0, 0}), 60) << "a dark bar above";
    EXPECT_LT(Difference(menu.At(500, 780), {0, 0, 0}), 60) << "and below";
    // The Home button's face: layout y 345..353 is window y 388..394, x 530..750 is 414..586.
    EXPECT_GT(menu.Count(420, 388, 160, 6, Orange), 160 * 6 * 9 / 10);
}

struct StartCase {
    const char* what;
    // The arguments, given the test's own folder.
    std::function<std::string(const std::filesystem::path&)> args;
    std::string said;  // a part of what it writes
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }
};

class WindowStart : public WindowShot, public ::testing::WithParamInterface<StartCase> {};

TEST_P(WindowStart, WhatCannotStartExitsTwoAndSaysWhy) {
    const std::string log = (folder / "meadow.log").string();
    const std::string command = "DISPLAY=" + x->display() + " ASAN_OPTIONS=detect_leaks=0 '" +
                                MEADOW_BINARY_DIR + "/meadow' --quiet " + GetParam().args(folder) +
                                " --screenshot '" + (folder / "shot.png").string() +
                                "' --frames 1 >'" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream said;
    said << in.rdbuf();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << said.str();
    EXPECT_NE(said.str().find(GetParam().said), std::string::npos) << said.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WindowStart,
    ::testing::Values(StartCase{"unknown scene",
                                [](const std::filesystem::path& folder) {
                                    return "--prefs '" + (folder / "save.sqlite3").string() +
                                           "' --scene Nowhere";
                                },
                                "no scene \"Nowhere\""},
                      StartCase{"unusable save",
                                [](const std::filesystem::path& folder) {
                                    // A save "inside" a plain file: no folder can be made there.
                                    std::ofstream(folder / "file") << "not a folder";
                                    return "--prefs '" +
                                           (folder / "file" / "save.sqlite3").string() + "'";
                                },
                                "--prefs "}));

TEST_F(WindowShot, PlaysUntilTheWindowIsAskedToClose) {
    // SDL turns SIGTERM into the window's quit event, as the desktop's close button does.
    const std::string command = "DISPLAY=" + x->display() +
                                " ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status 1 '" +
                                MEADOW_BINARY_DIR + "/meadow' --quiet --prefs '" +
                                (folder / "save.sqlite3").string() + "' >/dev/null 2>&1";
    const auto started = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900))
        << "it played on until asked";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

constexpr unsigned long kF12 = 0xffc9;  // the X key symbol

TEST_F(WindowShot, F12SavesAPictureInThePicturesFolderAndSaysWhere) {
    FakeInput keyboard(x->display());
    if (!keyboard.ok())
        GTEST_SKIP() << "no X test extension to press a key with";
    const std::filesystem::path home = folder / "home";
    std::filesystem::create_directories(home);
    const std::string log = (folder / "play.log").string();
    // A home without a pictures folder: the game makes ~/Pictures.
    const std::string command = "DISPLAY=" + x->display() + " HOME='" + home.string() +
                                "' XDG_CONFIG_HOME= ASAN_OPTIONS=detect_leaks=0 exec '" +
                                MEADOW_BINARY_DIR + "/meadow' --prefs '" +
                                (folder / "save.sqlite3").string() + "' >'" + log + "' 2>&1";
    const pid_t game = fork();
    if (game == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(game, 0);
    const std::filesystem::path pictures = home / "Pictures";
    std::vector<std::filesystem::path> saved;
    // The window takes a moment to open; a press before that goes nowhere, so press again.
    for (int attempt = 0; attempt < 20 && saved.empty(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        keyboard.Press(kF12);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::error_code none;
        if (std::filesystem::is_directory(pictures, none)) {
            for (const auto& entry : std::filesystem::directory_iterator(pictures))
                saved.push_back(entry.path());
        }
    }
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    ASSERT_FALSE(saved.empty()) << "nothing in " << pictures;
    const std::string name = saved.front().filename().string();
    EXPECT_TRUE(name.starts_with("meadow-20") && name.ends_with(".png")) << name;
    const std::optional<Picture> picture = ReadPng(saved.front().string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1280);
    EXPECT_EQ(picture->height, 720);
    const Picture::Pixel corner = picture->At(0, 0);
    EXPECT_GT(picture->Count(0, 0, picture->width, picture->height,
                             [&](Picture::Pixel p) { return Difference(p, corner) > 30; }),
              picture->width * picture->height / 50)
        << "the picture shows something";
    std::ifstream in(log);
    std::stringstream said;
    said << in.rdbuf();
    EXPECT_NE(said.str().find("screenshot saved to " + saved.front().string()), std::string::npos)
        << said.str();
}

// A playthrough script played in the window, as a player would click through it: its
// screenshot steps save what the window shows at the main menu, in the shop and in a level.
TEST_F(WindowShot, AScriptPlaysInTheWindowAndPicturesItsStops) {
    PlayScript("menu_shop_level_pictures.script");
    const Picture shots[] = {Saved("main_menu.png"), Saved("shop.png"), Saved("level.png")};
    const Picture* menu = &shots[0];
    const Picture* shop = &shots[1];
    const Picture* level = &shots[2];
    ASSERT_FALSE(menu->rgb.empty() || shop->rgb.empty() || level->rgb.empty());
    // The main menu: its Play button {520, 300, 240, 60} over the meadow, the privacy panel
    // accepted and gone.
    EXPECT_GT(menu->Count(530, 345, 220, 8, Orange), 220 * 8 * 9 / 10);
    const auto meadow = menu->At(640, 220);
    EXPECT_GT(meadow.g, meadow.r + 30);
    // The shop: its blue backdrop beside the horse, its Play button {1040, 640, 220, 60}.
    const auto backdrop = shop->At(300, 620);
    EXPECT_GT(backdrop.b, backdrop.r + 30);
    EXPECT_GT(shop->Count(1055, 685, 190, 8, Orange), 190 * 8 * 9 / 10);
    // The level: grass around the horse and the HUD's attack button {1140, 560, 110, 110}.
    const auto grass = level->At(400, 400);
    EXPECT_GT(grass.g, grass.r + 30);
    EXPECT_GT(level->Count(1150, 640, 90, 8, Orange), 90 * 8 * 9 / 10);
}

// The screens read at a glance (scripts/window/screens_at_a_glance.script), checked where their
// widgets are on the 1280 x 720 layout, which the window draws one to one.
TEST_F(WindowShot, TheScreensShowTheirNamesIconsSwatchesPlaceAndALargeCountdown) {
    PlayScript("screens_at_a_glance.script");
    const Picture menu = Saved("menu_screen.png");
    const Picture shop = Saved("shop_screen.png");
    const Picture start = Saved("race_start.png");
    const Picture won = Saved("race_won.png");
    ASSERT_FALSE(menu.rgb.empty() || shop.rgb.empty() || start.rgb.empty() || won.rgb.empty());

    // The main menu: the name in large warm letters {390, 70, 500, 110}; the horse picture
    // {830, 250, 340, 250} in a fresh save's looks, a bay coat and a black mane; three of the
    // rating row's stars {450 + 80 i, 530, 60, 60} lit gold, two unlit grey, no "*" left.
    EXPECT_GT(menu.Count(390, 70, 500, 110, Warm), 3000);
    EXPECT_GT(menu.Count(830, 250, 340, 250, Near({117, 64, 31})), 6000) << "the bay coat";
    EXPECT_GT(menu.Count(830, 250, 340, 250, Near({20, 18, 15}, 18)), 300) << "the black mane";
    for (int i = 0; i < 5; ++i) {
        const int lit = menu.Count(465 + 80 * i, 545, 30, 30, Gold);
        const int unlit = menu.Count(465 + 80 * i, 545, 30, 30, Grey);
        if (i <= 2) {
            EXPECT_GT(lit, 400) << "star " << i << " lit";
        } else {
            EXPECT_GT(unlit, 300) << "star " << i << " unlit";
            EXPECT_EQ(lit, 0) << "star " << i;
        }
    }
    // The timed reward says what it is: its title "Free coins" and a coin {1200, 86, 40, 40}.
    EXPECT_GT(menu.Count(1015, 88, 170, 36, NearWhite), 150);
    EXPECT_GT(menu.Count(1205, 91, 30, 30, Gold), 300);

    // The shop: each item's swatch {768 + 85 i, row + 13, 59, 54} in its look's colour (the
    // coat row at 100, the mane row at 272, sampled below the swatches' shine).
    constexpr Picture::Pixel kCoats[] = {
        {117, 64, 31}, {18, 17, 15}, {128, 130, 135}, {222, 173, 92}};
    constexpr Picture::Pixel kManes[] = {
        {20, 18, 15}, {230, 199, 122}, {240, 240, 235}, {140, 61, 31}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(shop.Count(780 + 85 * i, 142, 30, 20, Near(kCoats[i], 35)), 200) << "coat " << i;
        EXPECT_GT(shop.Count(780 + 85 * i, 314, 30, 20, Near(kManes[i], 35)), 300) << "mane " << i;
    }
    // What is worn, item 1 of every row, carries the green mark; the others none.
    for (int row = 0; row < 6; ++row) {
        const int y = 105 + 86 * row;
        EXPECT_GT(shop.Count(760, y, 75, 70, Green), 150) << "row " << row << " item 1";
        EXPECT_EQ(shop.Count(845, y, 245, 70, Green), 0) << "row " << row << " items 2 to 4";
    }
    // One Buy button, the coat's {1185, 110, 65, 60} with its coin and price; the saddle's,
    // looked at before, is gone with its coin.
    EXPECT_GT(shop.Count(1190, 152, 55, 12, Orange), 55 * 12 * 8 / 10);
    EXPECT_EQ(shop.Count(1190, 238, 55, 12, Orange), 0);
    EXPECT_GT(shop.Count(1097, 132, 16, 16, Gold), 100);
    EXPECT_EQ(shop.Count(1097, 218, 16, 16, Gold), 0);

    // The race's start: the countdown's "3" in the middle {520, 240, 240, 240}, a glyph taller
    // than 100 pixels, where it was 40 before; nothing of it outside its disc.
    int top = 720, bottom = 0;
    for (int y = 240; y < 480; ++y) {
        if (start.Count(520, y, 240, 1, Warm) > 0) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(bottom - top, 100) << "the countdown's digit, rows " << top << " to " << bottom;
    EXPECT_GT(start.Count(520, 240, 240, 240, Warm), 4000);
    // The place badge {320, 60, 250, 70}: its flag and the white "2nd / 2" or "1st / 2".
    EXPECT_GT(start.Count(392, 65, 170, 60, NearWhite), 300);
    EXPECT_GT(start.Count(330, 67, 56, 56, NearWhite), 100) << "the flag's white squares";

    // The won race: the popup's Next {520, 300, 240, 60} clear of the ads, the coins labelled
    // "Coins" with a coin {575, 250, 40, 40}, and the badge with the final place.
    EXPECT_GT(won.Count(530, 345, 220, 8, Orange), 220 * 8 * 9 / 10);
    EXPECT_GT(won.Count(580, 255, 30, 30, Gold), 300);
    EXPECT_GT(won.Count(470, 250, 100, 40, NearWhite), 100);
    EXPECT_GT(won.Count(392, 65, 170, 60, NearWhite), 300);
}

// What of a picture's rectangle differs from its backdrop: the bounding box of those pixels
// and the share of that box they fill.
struct Silhouette {
    int left = 0, top = 0, width = 0, height = 0;
    double filled = 0;
};

Silhouette SilhouetteOf(const Picture& picture, int x0, int y0, int w, int h,
                        Picture::Pixel backdrop) {
    int lo_x = x0 + w, hi_x = -1, lo_y = y0 + h, hi_y = -1, count = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            if (Difference(picture.At(x, y), backdrop) <= 40)
                continue;
            ++count;
            lo_x = std::min(lo_x, x);
            hi_x = std::max(hi_x, x);
            lo_y = std::min(lo_y, y);
            hi_y = std::max(hi_y, y);
        }
    }
    if (count == 0)
        return {};
    Silhouette s{lo_x, lo_y, hi_x - lo_x + 1, hi_y - lo_y + 1, 0};
    s.filled = static_cast<double>(count) / (static_cast<double>(s.width) * s.height);
    return s;
}

// The shop's horse turning on its stage, pictured from the front, the side and behind: each
// time a horse's outline (legs apart, a neck and head, a tail) that fills well under what a
// box would (a box seen square-on fills its whole outline), as long as a horse from the side
// and narrow from either end.
TEST_F(WindowShot, TheShopsHorseLooksLikeAHorseFromTheFrontTheSideAndBehind) {
    PlayScript("horse_views.script");
    ASSERT_FALSE(HasFatalFailure());
    const Picture front = Saved("horse_front.png");
    const Picture side = Saved("horse_side.png");
    const Picture back = Saved("horse_back.png");
    ASSERT_FALSE(front.rgb.empty() || side.rgb.empty() || back.rgb.empty());
    // Left of the shop's panels, above the boards of the stage the model turns on (its rim
    // rises to y 425 behind the hooves, so the legs below it are left out); the backdrop read
    // where nothing stands.
    const auto outline = [](const Picture& p) {
        return SilhouetteOf(p, 200, 90, 400, 330, p.At(560, 100));
    };
    const Silhouette f = outline(front), s = outline(side), b = outline(back);
    for (const Silhouette* view : {&f, &s, &b}) {
        EXPECT_GT(view->height, 180) << "a horse and its rider stand tall on the stage";
        EXPECT_GT(view->filled, 0.15) << "drawn solid, not as a wire";
        EXPECT_LT(view->filled, 0.65) << "a horse, not a box";
    }
    // From the side: legs with daylight between them, a neck and head reaching out ahead.
    EXPECT_LT(s.filled, 0.45);
    EXPECT_GT(s.width, 5 * f.width / 2) << "a horse is long from the side";
    EXPECT_GT(s.width, 5 * b.width / 2);
    // Coat colour across the body from the side (the bay coat: red over blue).
    // (The rider sits above the middle, so the barrel is sampled lower down, behind the chest.)
    const auto body = side.At(s.left + s.width * 45 / 100, s.top + s.height * 70 / 100);
    EXPECT_GT(body.r, body.b) << "the coat, not the backdrop, in the middle of the body";
}

}  // namespace
}  // namespace frontend::desktop::testing
