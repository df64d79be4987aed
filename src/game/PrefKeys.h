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
