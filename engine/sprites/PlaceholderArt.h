#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
namespace placeholder_art {

// Flat `colour` with a one-pixel darker frame and `label` written small in the top-left corner
// (cut at the right edge; left out when the picture is too small). RGBA8888, top row first.
std::vector<uint8_t> render(int width, int height, Color3B colour, const std::string& label,
                            uint8_t alpha = 255);

// Fills [x0, x1) x [y0, y1) (clipped) of an RGBA8888 buffer.
void fillRect(std::vector<uint8_t>& rgba, int width, int height, int x0, int y0, int x1, int y1,
              Color4B colour);

// Writes printable ASCII of `text` at (x, y) (top-left, y down) into an RGBA8888 buffer; other
// bytes show as '?'. Returns the width written in pixels.
int drawText(std::vector<uint8_t>& rgba, int width, int height, int x, int y, const std::string& text,
             Color4B colour);

}  // namespace placeholder_art
}  // namespace eng
