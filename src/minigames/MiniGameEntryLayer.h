#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

// Base of the one-per-process layers that lead into a mini-game (the floating bubbles and the
// game list's entries): the instance made on first use, and the touch tests they share.
template <class T>
class MiniGameEntryLayer : public eng::Layer {
public:
    // The instance, made on first use; null when it cannot be built.
    static T* getInstace() {
        if (!s_instance) {
            s_instance = new T();
            eng::Layer* layer = s_instance;
            if (!layer->init()) {
                delete s_instance;
                s_instance = nullptr;
            }
        }
        return s_instance;
    }

    // Frees the instance (tests, module reset).
    static void destroyInstance() {
        if (!s_instance) return;
        T* instance = s_instance;
        s_instance = nullptr;
        instance->removeFromParent();
        instance->release();
    }

protected:
    // Whether the touch lands inside the layer's box.
    bool touchHits(const eng::Touch* touch) const {
        const eng::Vec2 p = convertTouchToNodeSpace(touch);
        const eng::Size s = getContentSize();
        return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
    }

    // Whether the finger stayed closer than `distance` to where it went down.
    static bool isTap(const eng::Touch* touch, float distance = 50) {
        const eng::Vec2 moved = touch->getLocation() - touch->getStartLocation();
        return moved.x * moved.x + moved.y * moved.y < distance * distance;
    }

    // Leaves the present parent, actions kept running, and joins `node` at `zOrder`.
    void moveOnto(eng::Node* node, int zOrder) {
        if (!node) return;
        // Kept alive across the move: the old screen may hold the only other reference.
        eng::RefPtr<eng::Layer> keep(this);
        removeFromParentAndCleanup(false);
        node->addChild(this, zOrder);
    }

private:
    static inline T* s_instance = nullptr;
};
