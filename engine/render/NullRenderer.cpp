/*
 * Records drawing calls as counters and per-frame lists instead of rendering them. beginFrame()
 * empties the frame's record, while the totals run on until reset(). Clip depth carries over from
 * one frame to the next.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace eng {

void NullRenderer::count(int Counters::*field) {
    ++(m_totals.*field);
    ++(m_frame.*field);
}

void NullRenderer::beginFrame(Size designSize) {
    m_designSize = designSize;
    m_frame = Counters();
    m_quads.clear();
    m_lines.clear();
    m_clips.clear();
    count(&Counters::frames);
}

void NullRenderer::endFrame() {}

void NullRenderer::drawQuad(const Texture2D* tex, const V2F_C4B_T2F_Quad& quad) {
    // Quads drawn by a stencil callback are only counted, so frameQuads() holds none of them.
    if (m_stencilDepth > 0) {
        count(&Counters::stencilQuads);
        return;
    }
    count(&Counters::quads);
    m_quads.push_back({tex, quad});
}

void NullRenderer::drawLine(Vec2 a, Vec2 b, Color4B color, float width) {
    count(&Counters::lines);
    m_lines.push_back({a, b, color, width});
}

void NullRenderer::pushClip(std::function<void()> drawStencil, float alphaThreshold, bool inverted) {
    count(&Counters::clips);
    m_clips.push_back({alphaThreshold, inverted});
    ++m_depth;
    m_frame.maxClipDepth = std::max(m_frame.maxClipDepth, m_depth);
    m_totals.maxClipDepth = std::max(m_totals.maxClipDepth, m_depth);
    if (drawStencil) {
        // A depth instead of a flag: a pushClip() inside the callback goes 1, 2, 1, so the outer
        // stencil still counts afterwards.
        ++m_stencilDepth;
        drawStencil();
        --m_stencilDepth;
    }
}

void NullRenderer::popClip() {
    // An unmatched pop leaves the depth at 0.
    if (m_depth > 0) --m_depth;
}

void NullRenderer::reset() {
    m_totals = Counters();
    m_frame = Counters();
    m_quads.clear();
    m_lines.clear();
    m_clips.clear();
    m_depth = 0;
}

}  // namespace eng
