/*
 * Draws children through a mask made by rendering another node: visit pushes the stencil as a
 * clip, draws the children, then pops it. The stencil is held outside the child list, so enter,
 * exit and cleanup calls are forwarded to it by hand. The running checks keep those calls paired
 * when the stencil is swapped on stage.
 */
#include "engine/widgets/ClippingNode.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() {
    return createRef<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->initWithStencil(stencil)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ClippingNode::init() {
    return initWithStencil(nullptr);
}

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    m_alphaThreshold = 1;
    m_inverted = false;
    return true;
}

void ClippingNode::describe(std::string& out) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, " alphaThreshold=%g", double(m_alphaThreshold));
    out += buf;
    if (m_inverted) out += " inverted=1";
    if (!m_stencil) out += " stencil=none";
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil.get()) return;
    // Keeps the old stencil alive past the reset so its exit calls can still run.
    RefPtr<Node> old = m_stencil;
    m_stencil.reset(stencil);
    if (old && old->isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    // A stencil that is already running is not entered a second time.
    if (stencil && isRunning() && !stencil->isRunning()) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    m_alphaThreshold = std::clamp(threshold, 0.0f, 1.0f);
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    const AffineTransform world = worldTransformFor(parentTransform);
    if (!m_stencil) {
        if (m_inverted) visitChildrenAndDraw(renderer, world);
        return;
    }
    // Local references keep this node and its stencil alive if drawing leads to code that removes
    // or replaces them.
    RefPtr<ClippingNode> self(this);
    RefPtr<Node> stencil = m_stencil;
    // The stencil gets the same world transform as the children, so both share one space. The
    // callback refers to locals of visit and is valid only until visit returns.
    renderer.pushClip([&renderer, &world, stencil]() { stencil->visit(renderer, world); }, m_alphaThreshold,
                      m_inverted);
    visitChildrenAndDraw(renderer, world);
    renderer.popClip();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil && m_stencil->isRunning()) m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Reverse of entering: the stencil leaves first, then the node.
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

}  // namespace eng
