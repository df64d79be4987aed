// The coin shop of one appearance category: four items, the first free and always owned. It
// shows the inspected item's price (or "0" when owned) and the lock icons, buys with coins and
// stores the chosen item under the category's selection key (`slected_obj`). The choice
// (`count`) is read back from the save every frame, so pressing play stores an inspected item
// only in the same press as lockchk: an owned item is stored, a locked one keeps the saved
// choice (the display model still previews it while it is inspected).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "ui/Text.h"

namespace horse {

class genral_inapp final : public engine::Component {
public:
    static constexpr int kItems = 4;
    static inline engine::Static<engine::Handle<genral_inapp>> instance;

    engine::Handle<ui::Text> Price_text;
    int Obj_1_Price = 0;  // item 1 is never sold
    int Obj_2_Price = 0;
    int Obj_3_Price = 0;
    int Obj_4_Price = 0;
    engine::Handle<engine::GameObject> lock_img1;
    engine::Handle<engine::GameObject> lock_img2;
    engine::Handle<engine::GameObject> lock_img3;
    engine::Handle<engine::GameObject> lock_img4;
    std::string obj1, obj2, obj3, obj4;  // the ownership keys of items 1 to 4
    int a = 0, b = 0, c = 0, d = 0;      // ownership of items 1 to 4 (1 = owned)
    int scorecount = 0;
    engine::Handle<engine::GameObject> buybtn;
    int count = 0;
    std::string slected_obj;  // this category's selection key
    int s_v = 0;              // the item inspected last, 0 to 3

    void lockchk(int ob);
    void buy();
    void play_on();

protected:
    void Awake() override;
    void Update() override;

private:
    // Item `index` (0 to 3) of the four parallel settings.
    int& Ownership(int index);
    int Price(int index) const;
    const std::string& OwnershipKey(int index) const;
    const engine::Handle<engine::GameObject>& Lock(int index) const;
};

}  // namespace horse
