/*
 * Draws one picture as nine textured quads so that it can fill a size other than its own. The init
 * methods all lead to initWithSpriteFrame, which stores the frame, the insets and the picture's
 * size. On each draw, slices() derives nine pairs of target and source rectangles from the current
 * content size and insets, and quadFor() turns a pair into world positions and texture
 * coordinates. No geometry is kept between draws, so a new size, frame or inset rectangle takes
 * effect at the next one.
 */
#include "engine/widgets/Scale9Sprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create() {
    return createRef<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& name) {
    return create(name, Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& name, const Rect& capInsets) {
    // A failed init deletes the object directly, because it has not been handed to autorelease yet
    // and nothing else refers to it.
    auto* s = new Scale9Sprite();
    if (!s->initWithFile(name, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrameName(frameName, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    auto* s = new Scale9Sprite();
    if (!s->initWithSpriteFrameName(frameName, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* s = new Scale9Sprite();
    if (!s->initWithSpriteFrame(frame, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Scale9Sprite::init() {
    return initWithSpriteFrame(nullptr, Rect());
}

bool Scale9Sprite::initWithFile(const std::string& name, const Rect& capInsets) {
    // A sprite resolves the name the way every picture is found (frame, file, placeholder).
    RefPtr<Sprite> source(Sprite::create(name));
    if (!initWithSpriteFrame(source ? source->displayFrame() : nullptr, capInsets)) return false;
    // Must follow initWithSpriteFrame, which writes the frame's own name here; describe() then
    // shows the name that was asked for.
    m_name = name;
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    RefPtr<Sprite> source(Sprite::createWithSpriteFrameName(frameName));
    if (!initWithSpriteFrame(source ? source->displayFrame() : nullptr, capInsets)) return false;
    m_name = frameName;
    return true;
}

// A null frame is accepted and gives an empty sprite: no name, zero size, and draw() returns at
// once. init() relies on this.
bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_capInsets = capInsets;
    m_frame.reset(frame);
    m_name = frame ? frame->getName() : std::string();
    m_originalSize = frame ? frame->getRect().size : Size();
    setContentSize(m_originalSize);
    return true;
}

void Scale9Sprite::describe(std::string& out) const {
    if (!m_name.empty()) {
        out += " frame=\"";
        out += logEscape(m_name);
        out += "\"";
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, " insets=(%g,%g,%g,%g)", double(m_capInsets.origin.x),
                  double(m_capInsets.origin.y), double(m_capInsets.size.width),
                  double(m_capInsets.size.height));
    out += buf;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
}

// A null frame is ignored and the old picture stays. The insets are kept as well: explicit ones
// are clamped to the new picture in slices(), while zero ones follow it as its new middle third.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame.reset(frame);
    m_name = frame->getName();
    m_originalSize = frame->getRect().size;
}

std::array<Scale9Sprite::Slice, 9> Scale9Sprite::slices() const {
    const float w = m_originalSize.width, h = m_originalSize.height;
    Rect centre = m_capInsets;
    // A 90x60 picture without insets gets the centre (30, 20, 30, 20).
    if (centre == Rect()) centre = Rect(w / 3, h / 3, w / 3, h / 3);
    // Insets outside the picture are pulled into it.
    const float cx = std::clamp(centre.origin.x, 0.0f, w);
    const float cy = std::clamp(centre.origin.y, 0.0f, h);
    // The extent is limited by what remains after the clamped origin, so cx and cy have to be
    // computed first. With w = 60, an origin of 50 and a width of 20 leave a centre 10 wide.
    const float cw = std::clamp(centre.size.width, 0.0f, w - cx);
    const float ch = std::clamp(centre.size.height, 0.0f, h - cy);

    // Source spans along one axis: caps and centre in picture pixels.
    const float srcX[4] = {0, cx, cx + cw, w};
    const float srcY[4] = {0, cy, cy + ch, h};  // top-down

    auto destSpans = [](float first, float last, float total, float out[4]) {
        float a = first, b = last;
        // Caps that do not fit share the space in their own ratio: caps of 20 and 20 in a total of
        // 30 give k = 0.75, so 15 each and an empty centre. With a total of 100 they stay 20 and
        // the spans are 0, 20, 80, 100.
        if (a + b > total && a + b > 0) {
            const float k = total / (a + b);
            a *= k;
            b *= k;
        }
        out[0] = 0;
        out[1] = a;
        // After shrinking, total - b can round to just below a; the max keeps the centre from
        // getting a negative width.
        out[2] = std::max(a, total - b);
        out[3] = std::max(out[2], total);
    };
    const Size& size = getContentSize();
    float dstX[4], dstY[4];  // dstY bottom-up
    destSpans(cx, w - cx - cw, std::max(0.0f, size.width), dstX);
    // The first cap here is the bottom one, since dstY runs upwards while the insets count from
    // the top. With h = 60, cy = 10 and ch = 20 the bottom cap is 30 and the top cap 10.
    destSpans(h - cy - ch, cy, std::max(0.0f, size.height), dstY);

    std::array<Slice, 9> out;
    for (int row = 0; row < 3; ++row) {  // bottom row first
        const int srcRow = 2 - row;      // the bottom row comes from the bottom of the picture
        for (int col = 0; col < 3; ++col) {
            Slice& s = out[size_t(row * 3 + col)];
            s.dest = Rect(dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]);
            s.source =
                Rect(srcX[col], srcY[srcRow], srcX[col + 1] - srcX[col], srcY[srcRow + 1] - srcY[srcRow]);
        }
    }
    return out;
}

V2F_C4B_T2F_Quad Scale9Sprite::quadFor(const Slice& slice, const AffineTransform& world,
                                       const Color4B& colour) const {
    V2F_C4B_T2F_Quad q;
    const float x0 = slice.dest.getMinX(), x1 = slice.dest.getMaxX();
    const float y0 = slice.dest.getMinY(), y1 = slice.dest.getMaxY();
    q.bl.pos = world.applyToPoint(Vec2(x0, y0));
    q.br.pos = world.applyToPoint(Vec2(x1, y0));
    q.tl.pos = world.applyToPoint(Vec2(x0, y1));
    q.tr.pos = world.applyToPoint(Vec2(x1, y1));
    q.bl.color = q.br.color = q.tl.color = q.tr.color = colour;

    const Texture2D* tex = m_frame ? m_frame->getTexture() : nullptr;
    // Without a usable texture size the division below would be by zero, so the quad goes back
    // with positions and colour only.
    if (!tex || tex->getPixelsWide() <= 0 || tex->getPixelsHigh() <= 0) return q;
    const float tw = float(tex->getPixelsWide()), th = float(tex->getPixelsHigh());
    const Rect& r = m_frame->getRect();
    const bool rotated = m_frame->isRotated();
    // Picture pixel (px, py), y down, to texture uv; a rotated frame is stored turned clockwise.
    auto uv = [&](float px, float py, V2F_C4B_T2F& v) {
        // The frame's rectangle keeps the unturned size. For a rotated 40x20 frame at (100, 50),
        // picture pixel (0, 0) maps to texel (120, 50) and (40, 20) to (100, 90), an area 20 wide
        // and 40 high.
        const float tx = rotated ? r.origin.x + r.size.height - py : r.origin.x + px;
        const float ty = rotated ? r.origin.y + px : r.origin.y + py;
        v.u = tx / tw;
        v.v = ty / th;
    };
    const float sx0 = slice.source.getMinX(), sx1 = slice.source.getMaxX();
    const float sy0 = slice.source.getMinY(), sy1 = slice.source.getMaxY();
    // The bottom corners take the larger source y, because picture rows count downwards and node
    // space counts upwards.
    uv(sx0, sy1, q.bl);
    uv(sx1, sy1, q.br);
    uv(sx0, sy0, q.tl);
    uv(sx1, sy0, q.tr);
    return q;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!m_frame || !m_frame->getTexture()) return;
    const Color3B& c = getDisplayedColor();
    const Color4B colour(c.r, c.g, c.b, getDisplayedOpacity());
    for (const Slice& s : slices()) {
        if (s.dest.size.width <= 0 || s.dest.size.height <= 0) continue;
        renderer.drawQuad(m_frame->getTexture(), quadFor(s, world, colour));
    }
}

}  // namespace eng
