// Tells the player what a handed-in quest paid: the HUD's quest notifier opens with the quest's
// name and its rewards (coins, experience, the items and pieces by name) and closes again after
// `showSeconds` of game time. A quest handed in while one is showing takes its place.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/Image.h"

namespace kit {
struct QuestEntry;
class ItemDataC;
}  // namespace kit

namespace freemode {

class QuestNotifier final : public engine::Component {
public:
    engine::Handle<engine::GameObject> database;  // the quest table and the item table
    engine::Handle<ui::Image> notifier;  // a text and a legacy animation among its children
    std::string openClip;  // played on the notifier's animation as it opens (empty: none)
    float showSeconds = 4;

    // "Wolves at the pen done: +100 coins, +120 EXP, Apple" (the rewards it has, in that order).
    static std::string ClearedLine(const kit::QuestEntry& quest, const kit::ItemDataC* items);

protected:
    void Start() override;

private:
    void Show(int questId);
    engine::Routine CloseLater();
};

}  // namespace freemode
