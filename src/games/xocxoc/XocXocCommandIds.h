#pragma once

#include "games/baucua/BauCuaCommandIds.h"

// The house-banked xoc dia table speaks the Bau Cua family's commands with its own doors.
namespace XocXocCommandIds {

using namespace BauCuaCommandIds;

}  // namespace XocXocCommandIds

namespace XocXocTable {

constexpr int kDoors = 7;  // door codes 0 to 6; the table shows all but 4

}  // namespace XocXocTable
