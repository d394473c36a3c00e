#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Image.h"

// A downloaded picture as handed to the screens that asked for it.
class AsyncData : public eng::Ref {
public:
    std::string tag;
    std::string url;
    eng::RefPtr<eng::Texture2D> texture;
    // The decoded picture; null for a record made from a cached texture.
    eng::RefPtr<eng::Image> image;
};

// Callback of a picture download: target->selector(record).
using SEL_ImageLoaded = void (eng::Ref::*)(AsyncData*);
#define imageloaded_selector(s) static_cast<SEL_ImageLoaded>(&s)
