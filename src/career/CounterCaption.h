// What the level's counter counts: while its level is played, the HUD's counter carries this
// level's caption ("Wolves", "Crates") and picture beside the numbers the level writes.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace career {

class CounterCaption final : public engine::Component {
public:
    std::string caption;
    std::string sprite;
    engine::Handle<ui::Text> label;  // the HUD's, beside the counter
    engine::Handle<ui::Image> icon;

protected:
    void OnEnable() override;
};

}  // namespace career
