#pragma once

#include <string>

#include "engine/scene/Layer.h"

class HeaderLayout;

// The event popup showing a downloaded image. Its content is still to be built: for now an empty layer.
class IapHelp : public eng::Layer {
public:
    static IapHelp* create(const std::string& imageUrl, int style);
    const char* typeName() const override { return "IapHelp"; }
};
