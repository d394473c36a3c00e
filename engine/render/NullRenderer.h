#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing; counts what a frame asked for so tests can check it.
class NullRenderer : public Renderer {
public:
    struct Line {
        Vec2 a, b;
        Color4B color;
        float width = 1;
    };
    struct Clip {
        float alphaThreshold = 1;
        bool inverted = false;
    };
    struct Quad {
        const Texture2D* texture = nullptr;
        V2F_C4B_T2F_Quad quad;
    };
    struct Counters {
        int frames = 0;
        int quads = 0;         // outside stencils
        int stencilQuads = 0;  // drawn while a stencil was being drawn
        int lines = 0;
        int clips = 0;
        int maxClipDepth = 0;
    };

    void beginFrame(Size designSize) override;
    void endFrame() override;
    void drawQuad(const Texture2D* tex, const V2F_C4B_T2F_Quad& quad) override;
    void drawLine(Vec2 a, Vec2 b, Color4B color, float width) override;
    void pushClip(std::function<void()> drawStencil, float alphaThreshold, bool inverted) override;
    void popClip() override;

    // Totals since construction or reset().
    const Counters& totals() const { return m_totals; }
    // What the last (or current) frame drew.
    const Counters& lastFrame() const { return m_frame; }
    const std::vector<Quad>& frameQuads() const { return m_quads; }
    const std::vector<Line>& frameLines() const { return m_lines; }
    const std::vector<Clip>& frameClips() const { return m_clips; }
    int clipDepth() const { return m_depth; }
    Size designSize() const { return m_designSize; }
    void reset();

private:
    void count(int Counters::*field);

    Counters m_totals;
    Counters m_frame;
    std::vector<Quad> m_quads;
    std::vector<Line> m_lines;
    std::vector<Clip> m_clips;
    Size m_designSize;
    int m_depth = 0;
    int m_stencilDepth = 0;
};

}  // namespace eng
