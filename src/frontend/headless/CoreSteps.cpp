#include "CoreSteps.h"

namespace frontend::headless {

StepTable CoreSteps() {
    StepTable table;
    AddConditionSteps(table);
    AddTimeSteps(table);
    AddSaveSteps(table);
    AddControlSteps(table);
    AddJoystickSteps(table);
    AddAdSteps(table);
    AddPictureSteps(table);
    return table;
}

}  // namespace frontend::headless
