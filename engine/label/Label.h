#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/label/TextLayout.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

// TrueType text. Dimensions (0,0) fit the lines; (w,0) wraps at w and grows in height; (w,h) is
// a fixed box the text is aligned in (lines outside it are cut). The content size is measured
// on every change; the picture is rasterised only when a real renderer draws the label or
// getTexture() asks for it. Anchor defaults to the centre.
class Label : public Node {
public:
    static Label* create();
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::LEFT,
                         TextVAlignment vAlign = TextVAlignment::TOP);

    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    const char* typeName() const override { return "Label"; }
    void describe(std::string& out) const override;

    // UTF-8; invalid sequences show as U+FFFD.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return m_fontName; }
    // Sizes below 1 are taken as 1 and above 512 as 512.
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment a);
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(TextVAlignment a);
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }

    // Lines after wrapping, and how many there are.
    const std::vector<TextLine>& getLines() const { return m_lines; }
    size_t getLineCount() const { return m_lines.size(); }
    float getLineHeight() const;
    // Top-left of each line in the content box (y down from the top).
    std::vector<Vec2> getLineOrigins() const;

    // The rasterised text (white, coverage in alpha; colour and opacity apply when drawn);
    // null for empty text.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& world) override;

    // Test metrics for every label: each code point advances k * size, lines are 1.2 * size.
    static void setDeterministicMetrics(bool on, float k = 0.5f);
    static bool isDeterministicMetrics();

private:
    void relayout();
    void rasterise();
    const FontMetrics& metrics();

    std::string m_text;
    std::u32string m_codepoints;
    std::string m_fontName;
    float m_fontSize = 20;
    Size m_dimensions;
    TextHAlignment m_hAlign = TextHAlignment::LEFT;
    TextVAlignment m_vAlign = TextVAlignment::TOP;
    std::vector<TextLine> m_lines;
    std::unique_ptr<FontMetrics> m_metrics;
    bool m_metricsDeterministic = false;
    RefPtr<Texture2D> m_texture;
    bool m_textureDirty = true;
};

}  // namespace eng
