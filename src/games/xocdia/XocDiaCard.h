#pragma once

#include "games/bacaynguhanh/BaCayNguHanhCard.h"

// The card sprite of the seated xoc dia seats: the Ba Cay Ngu Hanh card under this table's name.
using XocDiaCard = BaCayNguHanhCard;
