#pragma once

#include "engine/views/ScrollView.h"

// The engine's scroll view under the toolkit's name, scrolling both ways, with a zoom that
// stays within its limits (1 to 1 unless set otherwise).
class ScrollViewUtil : public eng::ScrollView {
public:
    static ScrollViewUtil* create(const eng::Size& viewSize, eng::Node* container = nullptr);
    bool initWithViewSize(const eng::Size& viewSize, eng::Node* container = nullptr) override;
    const char* typeName() const override { return "ScrollViewUtil"; }

    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float duration);
    float getZoomScale() const;
    void setMinScale(float scale) { m_minScale = scale; }
    void setMaxScale(float scale) { m_maxScale = scale; }
    // Some part of the node, a child of the container, lies inside the view.
    bool isNodeVisible(eng::Node* node) const;
    void pause(eng::Ref* sender);
    void resume(eng::Ref* sender);

private:
    float m_minScale = 1.0f;
    float m_maxScale = 1.0f;
};
