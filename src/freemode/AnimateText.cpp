#include "AnimateText.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "input/Input.h"
#include "kit/EventSetting.h"

namespace freemode {

namespace {

// Bytes of the UTF-8 character that starts with `lead`, so a letter is never typed in halves.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

bool DismissPressed(const input::Input& input) {
    return input.GetKeyDown("e") || input.GetKeyDown("Return") || input.GetButtonDown("Fire1") ||
           input.GetButtonDown("Jump");
}

}  // namespace

AnimateText::AnimateText() {
    Answer("Baga", [this] { Baga(); });
}

void AnimateText::Awake() {
    TakeWidget();
    begin_ = true;
}

void AnimateText::StartAnimate(const std::string& strComplete) {
    TakeWidget();
    i_ = 0;
    showText.clear();
    wordComplete = strComplete;
    begin_ = true;
    givenFrame_ = time().frameCount();
}

void AnimateText::TakeWidget() {
    if (!textUI)
        textUI = engine::Handle<ui::Text>(gameObject().GetComponent<ui::Text>());
    if (!textUI && !warned_) {
        warned_ = true;
        log().Info(fmt::format("AnimateText: {} has no text widget", gameObject().name()));
    }
}

void AnimateText::Update() {
    ui::Text* text = textUI.get();
    if (!text)
        return;
    // The press that opened the talk (or turned the page) is not also a press on the new text.
    const auto* input = engine().TryGet<input::Input>();
    if (input && DismissPressed(*input) && time().frameCount() != givenFrame_)
        DoneText();
    if (!begin_)
        return;
    if (wait_ >= delay) {
        TypeNext();
        wait_ = 0;
        if (i_ >= wordComplete.size())
            begin_ = false;
    } else {
        wait_ += time().unscaledDeltaTime();
    }
    text->text = showText;
}

void AnimateText::TypeNext() {
    if (wordComplete.empty()) {
        ++i_;
        return;
    }
    if (i_ >= wordComplete.size())
        return;
    const std::size_t length = std::min(
        CharacterLength(static_cast<unsigned char>(wordComplete[i_])), wordComplete.size() - i_);
    showText.append(wordComplete, i_, length);
    i_ += length;
}

void AnimateText::DoneText() {
    if (begin_) {
        showText = wordComplete;
        i_ = wordComplete.size();
        begin_ = false;
        if (ui::Text* text = textUI.get())
            text->text = showText;
        return;
    }
    if (source)
        source->FinishDialogue();
}

void AnimateText::Baga() {
    time().SetTimeScale(1);
    StartCoroutine(StopTypingLater());
}

engine::Routine AnimateText::StopTypingLater() {
    co_await engine::WaitForSeconds{1.5f};
    begin_ = false;
}

}  // namespace freemode
