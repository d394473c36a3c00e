/*
 * Turns a string into code points, wrapped lines, a content size and, on demand, a texture drawn
 * as a single quad. Setters that can alter the layout run relayout() at once, which measures
 * through metrics() and marks the picture stale. Alignment setters only mark it stale.
 * getTexture() rebuilds a stale picture through rasterise(), which places the lines with the same
 * metrics source.
 */
#include "engine/label/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/label/Font.h"
#include "engine/render/NullRenderer.h"

namespace eng {

namespace {
bool g_deterministic = false;
float g_deterministicK = 0.5f;
}  // namespace

// Existing labels are not touched: each compares the mode when it next calls metrics(). A label
// already on test metrics keeps its old k until its font name or size changes. A k that is not
// positive becomes 0.5.
void Label::setDeterministicMetrics(bool on, float k) {
    g_deterministic = on;
    g_deterministicK = k > 0 ? k : 0.5f;
}

bool Label::isDeterministicMetrics() {
    return g_deterministic;
}

Label* Label::create() {
    return createRef<Label>();
}

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* label = new Label();
    if (!label->initWithString(text, fontFile, fontSize, dimensions, hAlign, vAlign)) {
        // Not yet in the autorelease pool at this point, so a failed label is deleted directly.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Runs even without text, so that m_metrics exists and getLineOrigins() and getLineHeight()
    // have something to read.
    relayout();
    return true;
}

bool Label::initWithString(const std::string& text, const std::string& fontFile, float fontSize,
                           const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_text = text;
    m_codepoints = utf8Decode(text);
    m_fontName = fontFile;
    // Fields are set directly instead of through the setters, so the layout runs once. The
    // constant comes first in std::max so that a NaN size ends up as 1.
    m_fontSize = std::min(512.f, std::max(1.f, fontSize));
    m_dimensions = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    relayout();
    return true;
}

void Label::describe(std::string& out) const {
    // Re-encoded, so the dump stays valid UTF-8 whatever the text held.
    out += " text=\"" + logEscape(utf8Encode(m_codepoints)) + "\"";
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    m_codepoints = utf8Decode(text);
    relayout();
}

void Label::setFontName(const std::string& fontFile) {
    if (fontFile == m_fontName) return;
    m_fontName = fontFile;
    // Without this reset, metrics() would hand relayout() the old font, as it checks only the mode
    // and not the name or size.
    m_metrics.reset();
    relayout();
}

void Label::setFontSize(float size) {
    size = std::min(512.f, std::max(1.f, size));
    if (size == m_fontSize) return;
    m_fontSize = size;
    m_metrics.reset();
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    Size d(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    if (d == m_dimensions) return;
    m_dimensions = d;
    relayout();
}

// Alignment shifts lines inside the box but changes neither the wrapping nor the content size, so
// no relayout is needed. getLineOrigins() computes its result on each call and is current at once.
void Label::setHorizontalAlignment(TextHAlignment a) {
    if (a == m_hAlign) return;
    m_hAlign = a;
    m_textureDirty = true;
}

void Label::setVerticalAlignment(TextVAlignment a) {
    if (a == m_vAlign) return;
    m_vAlign = a;
    m_textureDirty = true;
}

// Returns the cached metrics, rebuilding them when they were reset or the mode has switched. The
// reference is valid only until m_metrics is next replaced. When no font can be used, the test
// metrics stand in and are cached like a real face, so the font is not looked up again on every
// call.
const FontMetrics& Label::metrics() {
    if (m_metrics && m_metricsDeterministic == g_deterministic) return *m_metrics;
    m_metricsDeterministic = g_deterministic;
    if (!g_deterministic) {
        const std::string path = FontResolver::getInstance()->resolve(m_fontName);
        if (std::shared_ptr<FontFace> face = path.empty() ? nullptr : FontFace::load(path)) {
            m_metrics = std::make_unique<TrueTypeMetrics>(face, m_fontSize);
            return *m_metrics;
        }
    }
    m_metrics = std::make_unique<DeterministicMetrics>(m_fontSize, g_deterministicK);
    return *m_metrics;
}

float Label::getLineHeight() const {
    // A const method cannot build the metrics, so before the first layout it answers with the test
    // metrics' ratio.
    return m_metrics ? m_metrics->lineHeight() : 1.2f * m_fontSize;
}

void Label::relayout() {
    const FontMetrics& m = metrics();
    m_lines.clear();
    if (!m_codepoints.empty()) m_lines = layoutLines(m_codepoints, m, m_dimensions.width);
    setContentSize(measureText(m_lines, m, m_dimensions));
    m_textureDirty = true;
}

std::vector<Vec2> Label::getLineOrigins() const {
    if (!m_metrics) return {};
    return placeLines(m_lines, *m_metrics, getContentSize(), m_hAlign, m_vAlign);
}

void Label::rasterise() {
    // Cleared first, so that empty text or a failed texture is not retried on every draw until
    // something changes.
    m_textureDirty = false;
    const Size& box = getContentSize();
    // Rounded up so that a fractional edge keeps its pixels: a width of 100.2 takes 101 columns.
    const int w = std::min(Texture2D::kMaxSide, static_cast<int>(std::ceil(box.width)));
    const int h = std::min(Texture2D::kMaxSide, static_cast<int>(std::ceil(box.height)));
    if (m_codepoints.empty() || w <= 0 || h <= 0) {
        m_texture.reset();
        return;
    }
    const FontMetrics& m = metrics();
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h, 0);
    const std::vector<Vec2> origins = placeLines(m_lines, m, box, m_hAlign, m_vAlign);
    // Null when test metrics are in use, which selects the box drawing below.
    const auto* tt = dynamic_cast<const TrueTypeMetrics*>(&m);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        float x = origins[i].x;
        // Origins are the top-left of each line with y down, so adding the ascent gives the
        // baseline row.
        const float baseline = origins[i].y + m.ascent();
        for (char32_t cp : m_lines[i].text) {
            const float adv = m.advance(cp);
            if (tt) {
                tt->face().rasterise(cp, tt->scale(), x, baseline, alpha, w, h);
            } else if (cp != U' ') {
                // Test font: a solid box per code point.
                const int x0 = static_cast<int>(x + adv * 0.1f), x1 = static_cast<int>(x + adv * 0.9f);
                const int y0 = static_cast<int>(baseline - m_fontSize * 0.7f),
                          y1 = static_cast<int>(baseline);
                for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
                    for (int xx = std::max(0, x0); xx < std::min(w, x1); ++xx)
                        alpha[static_cast<size_t>(y) * w + xx] = 255;
            }
            x += adv;
        }
    }
    std::vector<uint8_t> rgba(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = alpha[i];
    }
    if (!m_texture) m_texture = Texture2D::create();
    // The texture object is reused between rebuilds; if it refuses the pixels it is dropped, and
    // draw() then skips the label on a real renderer.
    if (m_texture && !m_texture->initWithPixels(w, h, std::move(rgba))) m_texture.reset();
}

Texture2D* Label::getTexture() {
    if (m_textureDirty) rasterise();
    return m_texture.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    const Size& size = getContentSize();
    if (m_codepoints.empty() || size.width <= 0 || size.height <= 0) return;
    // The null renderer only counts quads: no need to rasterise for it.
    const bool real = dynamic_cast<NullRenderer*>(&renderer) == nullptr;
    // For the null renderer this may be null or out of date, which does not matter when quads are
    // only counted.
    Texture2D* tex = real ? getTexture() : m_texture.get();
    if (real && !tex) return;
    V2F_C4B_T2F_Quad q;
    q.bl.pos = world.applyToPoint(Vec2(0, 0));
    q.br.pos = world.applyToPoint(Vec2(size.width, 0));
    q.tl.pos = world.applyToPoint(Vec2(0, size.height));
    q.tr.pos = world.applyToPoint(Vec2(size.width, size.height));
    const Color3B& c = getDisplayedColor();
    q.bl.color = q.br.color = q.tl.color = q.tr.color = Color4B(c.r, c.g, c.b, getDisplayedOpacity());
    if (tex) {
        // The texture was rounded up to whole pixels, so only the part the box covers is sampled:
        // 100.2 / 101 is about 0.992. A box larger than kMaxSide gives a ratio above 1, which is
        // capped, so the picture stretches over the box.
        const float u = size.width / static_cast<float>(tex->getPixelsWide());
        const float v = size.height / static_cast<float>(tex->getPixelsHigh());
        q.tl.u = q.bl.u = 0;
        q.tr.u = q.br.u = std::min(1.f, u);
        // Pixel rows are stored top first, so v = 0 belongs to the top corners although node space
        // has y up.
        q.tl.v = q.tr.v = 0;
        q.bl.v = q.br.v = std::min(1.f, v);
    }
    renderer.drawQuad(tex, q);
}

}  // namespace eng
