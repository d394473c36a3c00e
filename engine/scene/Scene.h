#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Window-sized root of what the director shows; ignores its anchor for position.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

}  // namespace eng
