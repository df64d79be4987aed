#include "genral_inapp.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SetShown.h"
#include "gameplay.h"

namespace horse {

namespace {

bool IsItem(int index) {
    return index >= 0 && index < genral_inapp::kItems;
}

}  // namespace

// The index is not checked here: anything outside 0 to 2 means item 4, so callers must check the
// range first. The reference lets Awake and buy assign through it.
int& genral_inapp::Ownership(int index) {
    switch (index) {
        case 0:
            return a;
        case 1:
            return b;
        case 2:
            return c;
        default:
            return d;
    }
}

int genral_inapp::Price(int index) const {
    switch (index) {
        case 0:
            return Obj_1_Price;
        case 1:
            return Obj_2_Price;
        case 2:
            return Obj_3_Price;
        default:
            return Obj_4_Price;
    }
}

const std::string& genral_inapp::OwnershipKey(int index) const {
    switch (index) {
        case 0:
            return obj1;
        case 1:
            return obj2;
        case 2:
            return obj3;
        default:
            return obj4;
    }
}

const engine::Handle<engine::GameObject>& genral_inapp::Lock(int index) const {
    switch (index) {
        case 0:
            return lock_img1;
        case 1:
            return lock_img2;
        case 2:
            return lock_img3;
        default:
            return lock_img4;
    }
}

void genral_inapp::Awake() {
    instance = engine::Handle<genral_inapp>(*this);
    if (const int saved = prefs().GetInt(slected_obj); !IsItem(saved)) {
        log().Info(fmt::format("genral_inapp: saved {} {} is no item; choosing item 1", slected_obj,
                               saved));
        prefs().SetInt(slected_obj, 0);
    }
    count = prefs().GetInt(slected_obj);
    scorecount = prefs().GetInt(game::Keys::TotalScore);
    for (int i = 0; i < kItems; ++i)
        Ownership(i) = prefs().GetInt(OwnershipKey(i));
    a = 1;  // the first item is always owned
    prefs().SetInt(obj1, 1);
    if (Price_text)
        Price_text->text = std::to_string(Obj_1_Price);
    for (int i = 0; i < kItems; ++i) {
        if (Ownership(i) == 1)
            game::SetShown(Lock(i), false);
    }
}

void genral_inapp::Update() {
    count = prefs().GetInt(slected_obj);
}

void genral_inapp::lockchk(int ob) {
    if (!IsItem(ob)) {
        log().Info(fmt::format("lockchk: no item {} in {}; items are 0 to 3", ob, slected_obj));
        return;
    }
    s_v = ob;
    const int owned = Ownership(ob);
    if (owned == 1) {
        if (Price_text)
            Price_text->text = std::to_string(0);  // an owned item costs nothing more
        count = ob;
        game::SetShown(buybtn, false);
        game::SetShown(Lock(ob), false);
    } else if (owned == 0) {
        // Looking at a price is no choice: the saved one (the last owned item chosen) stays,
        // so the play_on of the same press cannot take a bought look off the horse.
        count = prefs().GetInt(slected_obj);
        game::SetShown(buybtn, true);
        if (Price_text)
            Price_text->text = std::to_string(Price(ob));
    }
}

void genral_inapp::buy() {
    scorecount = prefs().GetInt(game::Keys::TotalScore);
    if (s_v >= 1 && s_v < kItems && Ownership(s_v) != 1) {
        if (scorecount < Price(s_v)) {
            if (gameplay* screen = gameplay::instance->get())
                game::SetShown(screen->watchvideo, true);
        } else {
            game::SetShown(buybtn, false);
            scorecount -= Price(s_v);
            Ownership(s_v) = 1;
            prefs().SetInt(OwnershipKey(s_v), 1);
            prefs().SetInt(slected_obj, s_v);
            game::SetShown(Lock(s_v), false);
            // Bought is owned: the price goes, as it does when an owned item is inspected.
            if (Price_text)
                Price_text->text = std::to_string(0);
        }
    }
    prefs().SetInt(game::Keys::TotalScore, scorecount);
}

void genral_inapp::play_on() {
    prefs().SetInt(slected_obj, count);
}

}  // namespace horse
