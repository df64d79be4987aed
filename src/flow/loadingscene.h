// The loading screen: loads the world behind a progress bar and shows the native-style banner
// meanwhile.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"

namespace flow {

class loadingscene final : public engine::Component {
public:
    engine::Handle<engine::GameObject> loadobj;
    std::string levelName = "Enter Scene Name";
    engine::Handle<ui::Image> loadingBarFiller;

protected:
    void Start() override;

private:
    engine::Routine LoadLevel();
    void ShowProgress(float progress);
};

}  // namespace flow
