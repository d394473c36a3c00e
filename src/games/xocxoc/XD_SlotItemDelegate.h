#pragma once

#include "games/baucua/BC_SlotItemDelegate.h"

// The xoc dia doors tell their touches the way the Bau Cua doors do.
using XD_SlotItemDelegate = BC_SlotItemDelegate;
