#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Shows its children only where its stencil node draws (or only outside it when inverted).
// A stencil pixel counts when its alpha exceeds the threshold; the default 1 counts every
// drawn pixel, so even a fully transparent sprite clips to its rectangle. Avatar masks use
// 0.05. The stencil is not a child: it is drawn in the clipping node's space, enters and
// exits with it. Without a stencil nothing shows (everything when inverted).
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool initWithStencil(Node* stencil);

    const char* typeName() const override { return "ClippingNode"; }
    void describe(std::string& out) const override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil.get(); }
    // Taken into [0, 1].
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

}  // namespace eng
