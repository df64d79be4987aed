// The level screens reach advertising through the one ad object of the run, which may be
// missing (a test scene, a run that skipped the main menu): then nothing is shown.
#pragma once

#include "ads/MediationManager.h"

namespace flow {

inline ads::MediationManager* AdLayer() {
    return ads::MediationManager::Instance->get();
}

}  // namespace flow
