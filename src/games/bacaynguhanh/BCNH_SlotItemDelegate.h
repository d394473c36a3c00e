#pragma once

#include "games/baucua/BC_SlotItemDelegate.h"

// Told when the player touches an element door of the Ba Cay Ngu Hanh table.
using BCNH_SlotItemDelegate = BC_SlotItemDelegate;
