// The dialogue box's typewriter: how many frames each character takes at a given frame rate,
// typing on while the game is paused, the press that completes the text and the later press
// that hands the dialogue back to its event step (which turns the page or closes the box).
#include "freemode/AnimateText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "input/Input.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "support/SceneRunner.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace freemode {
namespace {

struct TypewriterScene : SceneRunner {
    explicit TypewriterScene(float frame = kFrame) : SceneRunner(frame) {
        e.AddSubsystem<ui::Ui>(e);
        box = &e.CreateObject("DialogueBox");
        auto& line = e.CreateObject("dialogueText");
        line.transform().SetParent(&box->transform(), false);
        text = &line.AddComponent<ui::Text>();
        typer = &line.AddComponent<AnimateText>();
    }

    // Types `words` from the next frame on; the frames each character took, in order.
    std::vector<int> FramesPerCharacter(const std::string& words) {
        typer->StartAnimate(words);
        std::vector<int> frames;
        std::size_t shown = 0;
        int sinceLast = 0;
        for (int guard = 0; typer->typing() && guard < 10000; ++guard) {
            RunFrames(1);
            ++sinceLast;
            if (typer->showText.size() > shown) {
                shown = typer->showText.size();
                frames.push_back(sinceLast);
                sinceLast = 0;
            }
        }
        return frames;
    }

    input::Input& in = e.AddSubsystem<input::Input>(e);
    engine::GameObject* box = nullptr;
    ui::Text* text = nullptr;
    AnimateText* typer = nullptr;
};

TEST(AnimateTextFrames, EachCharacterTakesTheFramesItsDelayNeedsPlusOne) {
    struct Case {
        int framesPerSecond;
        int fewest;
        int most;
    };
    // With the default delay of 0.05 s: the frames that gather the delay, and the frame that
    // adds the character.
    const Case cases[] = {{60, 4, 5}, {30, 3, 3}, {10, 2, 2}};
    const std::string words = "Welcome to the farm!";
    ASSERT_EQ(words.size(), 20u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesPerSecond);
        TypewriterScene s(1.0f / static_cast<float>(c.framesPerSecond));
        const std::vector<int> frames = s.FramesPerCharacter(words);
        ASSERT_EQ(frames.size(), words.size()) << "one character a frame at most";
        int total = 0;
        for (int f : frames) {
            EXPECT_GE(f, c.fewest);
            EXPECT_LE(f, c.most);
            total += f;
        }
        if (c.framesPerSecond == 60) {
            const float seconds = static_cast<float>(total) / 60;
            EXPECT_GE(seconds, 1.3f);
            EXPECT_LE(seconds, 1.7f);
        }
        EXPECT_EQ(s.text->text, words);
    }
}

TEST(AnimateTextFrames, ALetterOfSeveralBytesIsTypedWhole) {
    TypewriterScene s(1.0f / 10);
    const std::string words = "Füße";  // two letters of two bytes each
    const std::vector<int> frames = s.FramesPerCharacter(words);
    EXPECT_EQ(frames, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(s.text->text, words);
}

TEST(AnimateTextFrames, AnEmptyTextShowsNothingAndStopsOnceTheDelayPassed) {
    TypewriterScene s(1.0f / 10);
    s.typer->StartAnimate("");
    s.RunFrames(1);
    EXPECT_TRUE(s.typer->typing());
    s.RunFrames(1);
    EXPECT_FALSE(s.typer->typing());
    EXPECT_EQ(s.text->text, "");
}

TEST(AnimateTextFrames, TypingGoesOnWhileTheGameIsPaused) {
    TypewriterScene s(1.0f / 10);
    s.e.time().SetTimeScale(0);
    EXPECT_EQ(s.FramesPerCharacter("Hay"), (std::vector<int>{2, 2, 2}));
}

TEST(AnimateTextFrames, ATextWidgetOnItsObjectIsTakenAndAMissingOneIsLogged) {
    TypewriterScene s;
    EXPECT_EQ(s.typer->textUI.get(), s.text);
    auto& bare = s.e.CreateObject("bareText").AddComponent<AnimateText>();
    EXPECT_FALSE(bare.textUI);
    EXPECT_EQ(s.LogLineCount("AnimateText: bareText has no text widget"), 1);
}

TEST(AnimateTextFrames, BagaRunsTheGameAndStopsTypingAfterASecondAndAHalf) {
    TypewriterScene s;
    s.e.time().SetTimeScale(0);
    s.typer->StartAnimate("A long, long story about the hills.");
    s.typer->Baga();
    EXPECT_EQ(s.e.time().timeScale(), 1);
    s.RunFor(1.4f);
    EXPECT_TRUE(s.typer->typing());
    s.RunFor(0.2f);
    EXPECT_FALSE(s.typer->typing());
    EXPECT_LT(s.typer->showText.size(), s.typer->wordComplete.size()) << "stopped midway";
}

// A dialogue step of the kit drives the box.
class AnimateTextDialogue : public ::testing::Test {
protected:
    AnimateTextDialogue() {
        s.box->SetActive(false);
        auto& talker = s.e.CreateObject("Mare");
        activator = &talker.AddComponent<kit::EventActivator>();
        talk = &talker.AddComponent<kit::EventSetting>();
        talk->pages = {{.textLine1 = "Welcome home."}, {.textLine1 = "Rest now."}};
        talk->dialogueBox = engine::Handle<engine::GameObject>(s.box);
        talk->dialogueText = engine::Handle<kit::DialogueText>(s.typer);
        auto& after = talker.AddComponent<kit::EventSetting>();
        after.eventType = kit::EventSetting::EventType::SetVariable;
        after.varId = 3;
        activator->ActivateEvent();
        s.RunFrames(1);
    }

    TypewriterScene s;
    kit::EventActivator* activator = nullptr;
    kit::EventSetting* talk = nullptr;
};

TEST_F(AnimateTextDialogue, TheFirstPressCompletesTheTextTheNextTurnsThePage) {
    ASSERT_TRUE(s.typer->typing());
    EXPECT_EQ(s.typer->source.get(), talk);
    s.in.QueueKeyPress("e");
    s.RunFrames(1);
    EXPECT_FALSE(s.typer->typing());
    EXPECT_EQ(s.text->text, "Welcome home.");
    EXPECT_EQ(talk->page(), 0) << "completing is not turning";
    s.RunFrames(1);  // the key comes up
    s.in.QueueKeyPress("e");
    s.RunFrames(1);
    EXPECT_EQ(talk->page(), 1);
    EXPECT_TRUE(s.typer->typing());
    s.RunFor(1);
    EXPECT_EQ(s.text->text, "Rest now.");
}

TEST_F(AnimateTextDialogue, EveryDismissInputWorks) {
    struct Case {
        const char* name;
        bool button;  // a named button rather than a key
    };
    const Case cases[] = {{"e", false}, {"Return", false}, {"Fire1", true}, {"Jump", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(s.typer->typing());
        for (int press = 0; press < 2; ++press) {
            if (c.button)
                s.in.QueueButtonDown(c.name);
            else
                s.in.QueueKeyDown(c.name);
            s.RunFrames(1);
            if (c.button)
                s.in.QueueButtonUp(c.name);
            else
                s.in.QueueKeyUp(c.name);
            s.RunFrames(1);
        }
        if (talk->running()) {
            EXPECT_EQ(talk->page(), 1);
        } else {
            EXPECT_FALSE(s.box->activeSelf()) << "the last page closes the box";
            EXPECT_EQ(kit::EventSetting::globalInt->at(3), 1) << "and the event goes on";
            activator->ActivateEvent();
            s.RunFrames(1);
        }
    }
}

TEST_F(AnimateTextDialogue, APressBeforeThePageIsWholeNeverClosesIt) {
    for (int i = 0; i < 2; ++i) {
        s.in.QueueKeyPress("e");
        s.RunFrames(2);
    }
    EXPECT_EQ(talk->page(), 1) << "two presses: complete, then turn";
    s.in.QueueKeyPress("e");
    s.RunFrames(2);
    EXPECT_TRUE(s.box->activeSelf()) << "the third press only completed the second page";
    s.in.QueueKeyPress("e");
    s.RunFrames(2);
    EXPECT_FALSE(s.box->activeSelf());
    EXPECT_FALSE(activator->eventRunning);
}

}  // namespace
}  // namespace freemode
