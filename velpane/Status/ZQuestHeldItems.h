// How many items of a class the player carries for the quest journal's item lines.
#pragma once

#include "Velpane.h"

// The counts of every item of the class in the inventory's quest and main grids added up;
// 0 without an inventory window.
INT CountHeldQuestItems(INT ClassID);
