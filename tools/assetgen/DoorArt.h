#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

// Pictures of the door-betting tables in the dev resource set that a person must be able to
// read: dice faces with their pips, chips, the two boards with each door's word where the door
// lies, coins, and the words of the table's buttons. RGBA8888, top row first.
namespace door_art {

// True when `name` (the frame's path) is one of these pictures; fills `out`.
bool render(const std::string& name, int width, int height, eng::Color3B colour, std::vector<uint8_t>& out);

}  // namespace door_art
