#include "Inventory.h"

#include <algorithm>
#include <array>
#include <string>

#include "Status.h"
#include "engine/Engine.h"

namespace kit {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The worn field of each kind of equipment, in the order of EqType.
constexpr std::array<int Inventory::*, 6> kWornBy = {
    &Inventory::weaponEquip,   &Inventory::armorEquip,  &Inventory::accessoryEquip,
    &Inventory::headgearEquip, &Inventory::glovesEquip, &Inventory::bootsEquip,
};

int FirstEmpty(const std::vector<int>& slots, int count) {
    for (int i = 0; i < count; ++i) {
        if (slots[Index(i)] == 0)
            return i;
    }
    return -1;
}

}  // namespace

const ItemDataC* Inventory::Table() const {
    const ItemDataC* table = database ? database->GetComponent<ItemDataC>() : nullptr;
    if (!table)
        log().Error(gameObject().name() + ": the inventory has no item table (database)");
    return table;
}

int Inventory::BagSize() const {
    return static_cast<int>(std::min(itemSlot.size(), itemQuantity.size()));
}

int Inventory::SlotOf(int id) const {
    const int size = BagSize();
    for (int i = 0; i < size; ++i) {
        if (itemSlot[Index(i)] == id)
            return i;
    }
    return -1;
}

bool Inventory::AddItem(int id, int quantity) {
    const ItemDataC* table = Table();
    if (!table || !table->FindUsable(id))
        return false;
    if (quantity < 1) {
        log().Error(gameObject().name() + ": cannot add " + std::to_string(quantity) + " of item " +
                    std::to_string(id));
        return false;
    }
    if (const int held = SlotOf(id); held >= 0) {
        itemQuantity[Index(held)] += quantity;
        return true;
    }
    const int free = FirstEmpty(itemSlot, BagSize());
    if (free < 0)
        return false;
    itemSlot[Index(free)] = id;
    itemQuantity[Index(free)] = quantity;
    return true;
}

bool Inventory::AddEquipment(int id) {
    const ItemDataC* table = Table();
    if (!table || !table->FindEquip(id))
        return false;
    const int free = FirstEmpty(equipment, static_cast<int>(equipment.size()));
    if (free < 0)
        return false;
    equipment[Index(free)] = id;
    return true;
}

bool Inventory::UseItem(int slot) {
    if (slot < 0 || slot >= BagSize()) {
        log().Error(gameObject().name() + ": no bag slot " + std::to_string(slot));
        return false;
    }
    const int id = itemSlot[Index(slot)];
    if (id == 0) {
        log().Error(gameObject().name() + ": bag slot " + std::to_string(slot) + " is empty");
        return false;
    }
    const ItemDataC* table = Table();
    const Usable* item = table ? table->FindUsable(id) : nullptr;
    if (!item)
        return false;
    if (item->unusable) {
        log().Info(gameObject().name() + ": " + item->itemName + " cannot be used");
        return false;
    }
    Status* status = gameObject().GetComponent<Status>();
    if (!status) {
        log().Error(gameObject().name() + ": no status component to use " + item->itemName + " on");
        return false;
    }
    status->Heal(item->hpRecover, item->mpRecover);
    status->atk += item->atkPlus;
    status->def += item->defPlus;
    status->matk += item->matkPlus;
    status->mdef += item->mdefPlus;
    status->CalculateStatus();
    if (!item->sendMsg.empty())
        gameObject().SendMessage(item->sendMsg, {}, false);
    TakeFromSlot(slot, 1);
    return true;
}

void Inventory::TakeFromSlot(int slot, int quantity) {
    int& left = itemQuantity[Index(slot)];
    left -= quantity;
    if (left <= 0) {
        left = 0;
        itemSlot[Index(slot)] = 0;
    }
}

int Inventory::RemoveItem(int id, int quantity) {
    const ItemDataC* table = Table();
    if (!table || !table->FindUsable(id))
        return 0;
    if (quantity < 1) {
        log().Error(gameObject().name() + ": cannot remove " + std::to_string(quantity) +
                    " of item " + std::to_string(id));
        return 0;
    }
    const int held = SlotOf(id);
    if (held < 0)
        return 0;
    const int taken = std::min(quantity, itemQuantity[Index(held)]);
    TakeFromSlot(held, quantity);
    return taken;
}

int& Inventory::Worn(EqType kind) {
    const auto i = static_cast<std::size_t>(kind);
    return this->*(i < kWornBy.size() ? kWornBy[i] : kWornBy[0]);
}

bool Inventory::EquipItem(int id, int slot) {
    const ItemDataC* table = Table();
    const Equip* piece = table ? table->FindEquip(id) : nullptr;
    if (!piece)
        return false;
    const bool fromBag = slot >= 0 && slot < static_cast<int>(equipment.size());
    if (fromBag && equipment[Index(slot)] != id) {
        log().Error(gameObject().name() + ": bag slot " + std::to_string(slot) +
                    " holds equipment " + std::to_string(equipment[Index(slot)]) + ", not " +
                    std::to_string(id));
        return false;
    }
    int& worn = Worn(piece->EquipmentType);
    const int previous = worn;
    if (fromBag) {
        equipment[Index(slot)] = previous;  // the old piece takes the freed place
    } else if (previous != 0 && previous != id) {
        const int free = FirstEmpty(equipment, static_cast<int>(equipment.size()));
        if (free < 0) {
            log().Error(gameObject().name() + ": no room in the bag for the piece worn now; " +
                        piece->itemName + " is not put on");
            return false;
        }
        equipment[Index(free)] = previous;
    }
    worn = id;
    ApplyBonuses(*table);
    PutOn(*piece);
    return true;
}

void Inventory::Start() {
    const bool wearing = std::any_of(kWornBy.begin(), kWornBy.end(),
                                     [this](int Inventory::*field) { return this->*field != 0; });
    if (!wearing && subWeaponEquip == 0)
        return;
    const ItemDataC* table = Table();
    if (!table)
        return;
    for (int Inventory::*field : kWornBy) {
        if (this->*field == 0)
            continue;
        if (const Equip* piece = table->FindEquip(this->*field))
            PutOn(*piece);
    }
    ApplyBonuses(*table);
}

void Inventory::PutOn(const Equip& piece) {
    ShowModel(piece.EquipmentType, piece);
    if (piece.EquipmentType == EqType::Weapon)
        gameObject().SendMessage("SetWeaponType", piece.weaponType, false);
}

void Inventory::ApplyBonuses(const ItemDataC& table) {
    Status* status = gameObject().GetComponent<Status>();
    if (!status) {
        log().Error(gameObject().name() +
                    ": no status component; equipment bonuses are not applied");
        return;
    }
    status->addAtk = status->addDef = status->addMatk = status->addMdef = 0;
    status->addMaxHealth = status->addMaxMana = 0;
    std::vector<int> worn = {subWeaponEquip};
    for (int Inventory::*field : kWornBy)
        worn.push_back(this->*field);
    for (const int id : worn) {
        const Equip* piece = id == 0 ? nullptr : table.FindEquip(id);
        if (!piece)
            continue;
        status->addAtk += piece->attack;
        status->addDef += piece->defense;
        status->addMatk += piece->magicAttack;
        status->addMdef += piece->magicDefense;
        status->addMaxHealth += piece->hpBonus;
        status->addMaxMana += piece->mpBonus;
    }
    status->CalculateStatus();
}

engine::GameObject& Inventory::Holder(EqType kind) const {
    if (kind == EqType::Weapon && weaponHolder)
        return *weaponHolder;
    if (const Status* status = gameObject().GetComponent<Status>(); status && status->mainModel)
        return *status->mainModel;
    return gameObject();
}

void Inventory::HideModel(EqType kind) {
    engine::Handle<engine::GameObject>& shown = shown_[Index(static_cast<int>(kind))];
    if (shown)
        engine().Destroy(shown.get());
    shown.reset();
}

void Inventory::ShowModel(EqType kind, const Equip& piece) {
    HideModel(kind);
    if (!piece.model)
        return;
    engine::Transform& at = Holder(kind).transform();
    shown_[Index(static_cast<int>(kind))] =
        engine().Instantiate(piece.model, at.position(), at.rotation(), &at);
}

void Inventory::RemoveWeaponMesh() {
    HideModel(EqType::Weapon);
}

engine::GameObject* Inventory::ShownModel(EqType kind) const {
    return shown_[Index(static_cast<int>(kind))].get();
}

}  // namespace kit
