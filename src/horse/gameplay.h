// The customisation screen: shows the coin balance every frame, previews an item on the display
// model (coat, saddle, outfit and scarf textures, mane and tail materials), offers a rewarded
// video for 100 coins, opens the promoted sibling app's store page and leads back to the menu.
// The coin shop of each category (genral_inapp) reaches the video offer through `instance`.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "flow/CrossPromotion.h"
#include "graphics/Material.h"
#include "graphics/Renderer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace horse {

// A texture by name, as materials hold them.
using Texture = std::string;

class gameplay final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<gameplay>> instance;

    engine::Handle<ui::Text> score;
    engine::Handle<ui::Canvas> maincanvas;
    engine::Handle<engine::GameObject> watchvideo;  // the offer when coins are short
    engine::Handle<ui::Button> play;
    int scorecount = 0;
    graphics::MaterialRef horsebodymaterial;
    graphics::MaterialRef seat;
    graphics::MaterialRef player_cloth;
    graphics::MaterialRef bandama;
    std::vector<engine::Color> haircolors;
    engine::Handle<graphics::Renderer> hairmr;
    engine::Handle<graphics::Renderer> tailmr;
    engine::Handle<ui::Text> pricetext;
    engine::Handle<engine::GameObject> tutorialPan;
    int tut = 0;
    bool coin100 = false;  // a video for 100 coins was asked for and not yet paid
    flow::CrossPromotion promotion;

    void bodytextureset(const Texture& texture);
    void seatytextureset(const Texture& texture);
    void hairtextureset(const graphics::MaterialRef& material);
    void Tailcolor(const graphics::MaterialRef& material);
    void player_tect(const Texture& texture);
    void player_rumal(const Texture& texture);
    void backmenu();
    void videocoin100();
    void play_inapp();
    void crosspromo();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine BackToMenu();
    void ShowBalance();
};

}  // namespace horse
