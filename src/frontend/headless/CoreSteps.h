// The steps every playthrough script can use. Each group adds its kinds to a table; a new
// step is one more Add call in the group it belongs to, with no change to the parser.
#pragma once

#include <vector>

#include "Condition.h"
#include "StepTable.h"

namespace frontend::headless {

// Every group below, in one table.
StepTable CoreSteps();

// expect CONDITION ..., wait-until CONDITION ... [TIMEOUT]
void AddConditionSteps(StepTable& table);
// wait, frame, advance-clock, set-clock
void AddTimeSteps(StepTable& table);
// set-pref, delete-pref, seed, restart
void AddSaveSteps(StepTable& table);
// click, tap, key, type
void AddControlSteps(StepTable& table);
// joystick, hold-joystick, release-joystick, walk-to, hold, drag, press, lift
void AddJoystickSteps(StepTable& table);
// screenshot FILE
void AddPictureSteps(StepTable& table);
// set-ads, set-consent, set-online, set-paused, dismiss-consent, watch-ad, close-ad
void AddAdSteps(StepTable& table);

// ad-showing FORMAT and no-ad, for expect and wait-until (AddConditionSteps adds them).
std::vector<Condition> AdConditions();

// How long wait-until and walk-to wait when the script gives no timeout, in frame time.
inline constexpr double kDefaultTimeout = 30.0;

}  // namespace frontend::headless
