// The keys of the preference store, one constant each. The rule: a constant is named exactly as
// its key is spelt in the save (`Keys::TotalScore` is "TotalScore", `Keys::m` is "m"), so a
// misspelt key is a compile error and the save's own spelling stays readable in the code. Keys
// that carry a number are built by a function.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct Keys {
    // Mode and progress.
    static constexpr std::string_view m = "m";                      // the mode (game/Mode.h)
    static constexpr std::string_view Quest = "Quest";              // the chosen career level
    static constexpr std::string_view Quest1 = "Quest1";            // the chosen race level
    static constexpr std::string_view SavedQuest = "SavedQuest";    // highest open career level
    static constexpr std::string_view SavedQuest1 = "SavedQuest1";  // highest open race level
    static constexpr std::string_view T = "T";                      // 1: opening tutorial done
    static constexpr std::string_view inapt = "inapt";  // shop guidance: 0 no, 1 due, 2 done
    static constexpr std::string_view FreeModeLock = "FreeModeLock";  // a string
    static constexpr std::string_view FreeMode = "FreeMode";  // 1: free mode was chosen last
    static constexpr std::string_view Crazy1 = "Crazy1";      // a level button was pressed

    // Coins, settings and identity.
    static constexpr std::string_view TotalScore = "TotalScore";  // the coin balance
    static constexpr std::string_view myScore = "myScore";
    static constexpr std::string_view gameMusic = "gameMusic";
    static constexpr std::string_view stars = "stars";
    static constexpr std::string_view PlayerName = "PlayerName";  // a string
    static constexpr std::string_view NameAdded = "NameAdded";
    static constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
    static constexpr std::string_view playercount = "playercount";

    // The coin shop's selection keys: the chosen item of each look category, 0 to 3.
    static constexpr std::string_view skin = "skin";
    static constexpr std::string_view seat = "seat";
    static constexpr std::string_view hair = "hair";
    static constexpr std::string_view tail = "tail";
    static constexpr std::string_view cowboy = "cowboy";
    static constexpr std::string_view rumal = "rumal";
    // The stems of the ownership keys, one per category: item k (1 to 4) of the coat is owned
    // under "skinitem" followed by k, built by Owned(skinitem, k).
    static constexpr std::string_view skinitem = "skinitem";
    static constexpr std::string_view seatitem = "seatitem";
    static constexpr std::string_view hairitem = "hairitem";
    static constexpr std::string_view tailitem = "tailitem";
    static constexpr std::string_view cowboyitem = "cowboyitem";
    static constexpr std::string_view rumalitem = "rumalitem";
    static std::string Owned(std::string_view stem, int item) {
        return std::string(stem) + std::to_string(item);
    }

    // Pending rewards of the rewarded video, and its second network's completion flag.
    static constexpr std::string_view Watchvideo = "Watchvideo";
    static constexpr std::string_view Doublecoin = "Doublecoin";
    static constexpr std::string_view Skipit = "Skipit";
    static constexpr std::string_view Skiplvlgameplay = "Skiplvlgameplay";
    static constexpr std::string_view FreeModeReward = "FreeModeReward";
    static constexpr std::string_view WatchYes = "WatchYes";

    // Free mode's character. The position of its last placement or checkpoint, where a retry
    // rebuilds it, and its values at its last save (placement, checkpoint, death) under the
    // "Temp" keys; an indexed key is its stem followed by the index, built by Indexed.
    static constexpr std::string_view PlayerX = "PlayerX";  // floats
    static constexpr std::string_view PlayerY = "PlayerY";
    static constexpr std::string_view PlayerZ = "PlayerZ";
    static constexpr std::string_view TempPlayerLevel = "TempPlayerLevel";
    static constexpr std::string_view TempID = "TempID";
    static constexpr std::string_view TempName = "TempName";  // a string
    static constexpr std::string_view TempPlayerATK = "TempPlayerATK";
    static constexpr std::string_view TempPlayerDEF = "TempPlayerDEF";
    static constexpr std::string_view TempPlayerMATK = "TempPlayerMATK";
    static constexpr std::string_view TempPlayerMDEF = "TempPlayerMDEF";
    static constexpr std::string_view TempPlayerEXP = "TempPlayerEXP";
    static constexpr std::string_view TempPlayerMaxEXP = "TempPlayerMaxEXP";
    static constexpr std::string_view TempPlayerMaxHP = "TempPlayerMaxHP";
    static constexpr std::string_view TempPlayerMaxMP = "TempPlayerMaxMP";
    static constexpr std::string_view TempPlayerSTP = "TempPlayerSTP";
    static constexpr std::string_view TempPlayerSKP = "TempPlayerSKP";
    static constexpr std::string_view TempCash = "TempCash";
    static constexpr std::string_view TempItem = "TempItem";  // stems, with the bag slot
    static constexpr std::string_view TempItemQty = "TempItemQty";
    static constexpr std::string_view TempEquipm = "TempEquipm";
    static constexpr std::string_view TempSubEquip = "TempSubEquip";
    static constexpr std::string_view TempArmoEquip = "TempArmoEquip";
    static constexpr std::string_view TempAccEquip = "TempAccEquip";
    static constexpr std::string_view TempWeaEquip = "TempWeaEquip";
    static constexpr std::string_view TempQuestSize = "TempQuestSize";
    static constexpr std::string_view TempQuestp = "TempQuestp";  // a stem, with the quest id
    static constexpr std::string_view TempQuestSlotSize = "TempQuestSlotSize";
    static constexpr std::string_view TempQuestslot = "TempQuestslot";  // a stem, with the slot
    static constexpr std::string_view TempSkill = "TempSkill";          // stems, with the index
    static constexpr std::string_view TempSkillList = "TempSkillList";
    static std::string Indexed(std::string_view stem, int index) {
        return std::string(stem) + std::to_string(index);
    }
    // The guided tutorial of free mode: "false" once the player has been through it.
    static constexpr std::string_view tutorialAccess = "tutorialAccess";  // a string

    // The daily reward: the next day to claim, and the local moment it falls due.
    static constexpr std::string_view Days = "Days";
    static constexpr std::string_view year = "year";
    static constexpr std::string_view month = "month";
    static constexpr std::string_view day = "day";
    static constexpr std::string_view hour = "hour";
    static constexpr std::string_view minute = "minute";
    static constexpr std::string_view second = "second";
};

// What "FreeModeLock" holds once free mode counts as unlocked.
inline constexpr std::string_view kFreeModeUnlocked = "unlocked";
// What "PlayerName" holds until the player enters a name.
inline constexpr std::string_view kDefaultPlayerName = "Tiger";

}  // namespace game
