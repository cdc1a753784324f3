// The windows an item dragged out of the inventory (its grid or its paper doll) may be
// released over, recognised by what they are. The hot-bar slot windows, the pet's inventory
// grid and the recipe book's grid implement these:
//   ZItemShortcutSlotTarget   a hot-bar slot: the item is registered on it as a shortcut
//   ZItemPetInventoryTarget   the pet's inventory: the item is given to the pet
//   ZItemRecipeBookTarget     the recipe book's grid: a release there does nothing
#pragma once

#include "Velpane.h"

class ZItemShortcutSlotTarget {
public:
    virtual ~ZItemShortcutSlotTarget() = default;
    // The slot index 0-119 (page x 12 + position).
    virtual INT GetShortcutID() = 0;
};

class ZItemPetInventoryTarget {
public:
    virtual ~ZItemPetInventoryTarget() = default;
};

class ZItemRecipeBookTarget {
public:
    virtual ~ZItemRecipeBookTarget() = default;
};
