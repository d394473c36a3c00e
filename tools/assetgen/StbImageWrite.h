#pragma once

#include <stb_image_write.h>
