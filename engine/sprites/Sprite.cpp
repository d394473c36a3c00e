/*
 * Shows a texture rectangle as a scene node and turns it into one textured quad per draw. The
 * create functions build a sprite, run the matching init function and autorelease it; names are
 * resolved through the frame and texture caches, ending in a placeholder when nothing is found.
 * Two routes set what is shown: setDisplayFrame copies a frame's geometry, and setTextureRect sets
 * a bare rectangle and drops the current frame. quadFor reads the resulting rectangle, offset,
 * rotation and flips when drawing.
 */
#include "engine/sprites/Sprite.h"

#include <cstdio>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

namespace eng {

Sprite* Sprite::create() {
    return createRef<Sprite>();
}

// The init result is not checked because initWithFile returns true on every path: a missing
// picture still gives a usable sprite. The sprite is autoreleased, so a caller keeping it must
// retain it.
Sprite* Sprite::create(const std::string& name) {
    auto* s = new Sprite();
    s->initWithFile(name);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* s = new Sprite();
    s->initWithSpriteFrameName(frameName);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    s->initWithSpriteFrame(frame);
    s->autorelease();
    return s;
}

// A null texture leaves the rectangle at zero size, so the sprite draws nothing.
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Rect rect;
    if (texture) rect.size = texture->getContentSize();
    return createWithTexture(texture, rect, false);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* s = new Sprite();
    s->initWithTexture(texture, rect, rotated);
    s->autorelease();
    return s;
}

// Only the content size is set. With no texture, draw returns at once, while the node still has an
// extent.
Sprite* Sprite::createEmpty(const Size& size) {
    Sprite* s = create();
    if (s) s->setContentSize(size);
    return s;
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

// The anchor is set after Node::init so that the base set-up cannot replace it.
bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& name) {
    init();
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        setDisplayFrame(frame);
        return true;
    }
    // A picture stored under a key (a download by URL) before a file of that name.
    if (Texture2D* keyed = TextureCache::getInstance()->textureForKey(name)) {
        initWithTexture(keyed, Rect(0, 0, keyed->getContentSize().width, keyed->getContentSize().height),
                        false);
        // Set after initWithTexture, which clears the name.
        m_displayName = name;
        return true;
    }
    if (FileUtils::getInstance()->isFileExist(name)) {
        Texture2D* tex = TextureCache::getInstance()->addImage(name);
        initWithTexture(tex, Rect(0, 0, tex->getContentSize().width, tex->getContentSize().height), false);
        // Also replaces the name initWithTexture takes from a placeholder texture, so the sprite
        // reports the name that was asked for.
        m_displayName = name;
        m_placeholder = dynamic_cast<PlaceholderTexture*>(tex) != nullptr;
        return true;
    }
    showPlaceholder(name);
    return true;
}

// Only the frame cache is searched here; unlike initWithFile, no keyed texture or image file is
// tried.
bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    init();
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        setDisplayFrame(frame);
    } else {
        showPlaceholder(frameName);
    }
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    if (!frame) {
        ENG_LOGW("Sprite: created from a null frame: drawn empty");
        return true;
    }
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    init();
    m_texture.reset(texture);
    m_frame.reset();
    m_displayName.clear();
    // The texture's type tells whether it stands in for a missing picture, so handing such a
    // texture over directly keeps the flag and its name.
    m_placeholder = dynamic_cast<PlaceholderTexture*>(texture) != nullptr;
    if (m_placeholder) m_displayName = static_cast<PlaceholderTexture*>(texture)->getPlaceholderName();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

// Called when a name matches nothing. If no placeholder can be had, the sprite stays as it was.
void Sprite::showPlaceholder(const std::string& name) {
    TextureCache* cache = TextureCache::getInstance();
    cache->logMissOnce("Sprite", "missing picture, drawn as placeholder", name);
    PlaceholderTexture* tex = cache->placeholderFor(name);
    if (!tex) return;
    m_texture.reset(tex);
    m_frame.reset();
    // This also clears m_showsFrame and the offset, so nothing of an earlier frame affects the
    // placeholder.
    setTextureRect(Rect(0, 0, tex->getContentSize().width, tex->getContentSize().height), false,
                   tex->getContentSize());
    m_displayName = name;
    m_placeholder = true;
}

// Appends attributes to out, such as frame="ok.png" flipX=1. The placeholder label wins over frame
// and file, and a sprite without a name adds only its flips.
void Sprite::describe(std::string& out) const {
    if (!m_displayName.empty()) {
        out += m_placeholder ? " placeholder=\"" : (m_showsFrame ? " frame=\"" : " file=\"");
        out += logEscape(m_displayName);
        out += "\"";
    }
    if (m_flipX) out += " flipX=1";
    if (m_flipY) out += " flipY=1";
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds the new frame before the old one is let go, in case the old one was what kept it
    // alive.
    RefPtr<SpriteFrame> keep(frame);
    m_frame = keep;
    m_texture.reset(frame->getTexture());
    // The geometry is copied, so quadFor works from the sprite's own members and later calls can
    // change them without touching a frame shared with other sprites.
    m_offset = frame->getOffset();
    m_rect = frame->getRect();
    m_rotated = frame->isRotated();
    m_displayName = frame->getName();
    m_placeholder = frame->isPlaceholder();
    m_showsFrame = true;
    // The untrimmed size is used, so frames trimmed differently keep the node the same size during
    // an animation.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setDisplayFrame(const std::string& frameName) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        setDisplayFrame(frame);
    } else {
        TextureCache::getInstance()->logMissOnce("Sprite", "frame not in the cache, kept the current one",
                                                 frameName);
    }
}

// Both the name and the index are checked before anything is changed, so a failed call leaves the
// current picture in place.
void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, int index) {
    Animation* animation = AnimationCache::getInstance()->animationByName(animationName);
    if (!animation) {
        ENG_LOGW("Sprite: no animation named %s", logEscape(animationName).c_str());
        return;
    }
    const auto& frames = animation->getFrames();
    if (index < 0 || static_cast<size_t>(index) >= frames.size()) {
        ENG_LOGW("Sprite: animation %s has no frame %d", logEscape(animationName).c_str(), index);
        return;
    }
    // An entry that is not a SpriteFrame is passed over.
    if (auto* frame = dynamic_cast<SpriteFrame*>(frames[static_cast<size_t>(index)])) setDisplayFrame(frame);
}

// Returns the frame that was set, or builds one from the current rectangle. The result is null
// only when there is no texture or the frame cannot be created.
SpriteFrame* Sprite::displayFrame() {
    if (m_frame) return m_frame.get();
    if (!m_texture) return nullptr;
    // Made once and kept, so an animation restoring it gets this very picture back.
    m_frame = SpriteFrame::create(m_texture.get(), m_rect, m_rotated, m_offset, getContentSize());
    if (m_frame) {
        // Name and placeholder flag travel with the frame, so setting it again later restores them
        // too.
        m_frame->setName(m_displayName);
        m_frame->setPlaceholder(m_placeholder);
    }
    return m_frame.get();
}

// Compares texture, rectangle and rotation rather than pointers, so two frame objects for the same
// region count as equal. Offset and original size are not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    return frame->getTexture() == m_texture.get() && frame->getRect() == m_rect &&
           frame->isRotated() == m_rotated;
}

// Lets an action set the frame through the general Ref type. Null or another type changes nothing.
void Sprite::setDisplayFrameRef(Ref* frame) {
    if (auto* f = dynamic_cast<SpriteFrame*>(frame)) setDisplayFrame(f);
}

void Sprite::setTexture(Texture2D* texture) {
    Rect rect;
    if (texture) rect.size = texture->getContentSize();
    initWithTexture(texture, rect, false);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// Texture, name and placeholder flag stay as they are. An untrimmedSize larger than rect centres
// the picture in it, as the offset becomes zero.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rotated = rotated;
    m_offset = Vec2();
    // A frame kept from before would describe the old rectangle, and displayFrame would return it.
    m_frame.reset();
    m_showsFrame = false;
    setContentSize(untrimmedSize);
}

V2F_C4B_T2F_Quad Sprite::quadFor(const AffineTransform& world) const {
    V2F_C4B_T2F_Quad q;
    const Size& content = getContentSize();
    const float w = m_rect.size.width, h = m_rect.size.height;
    // The trimmed picture sits at the centre of the original size, moved by the offset.
    const float offX = m_flipX ? -m_offset.x : m_offset.x;
    // The offset is mirrored with the picture, so a flip turns about the centre of the content.
    const float offY = m_flipY ? -m_offset.y : m_offset.y;
    // With content 100 x 80, a 60 x 40 rectangle and offset (5, -3), x runs from 25 to 85 and y
    // from 17 to 57. Flipped in x, it runs from 15 to 75, the mirror image about x = 50.
    const float x0 = offX + (content.width - w) / 2, y0 = offY + (content.height - h) / 2;
    const float x1 = x0 + w, y1 = y0 + h;
    q.bl.pos = world.applyToPoint(Vec2(x0, y0));
    q.br.pos = world.applyToPoint(Vec2(x1, y0));
    q.tl.pos = world.applyToPoint(Vec2(x0, y1));
    q.tr.pos = world.applyToPoint(Vec2(x1, y1));

    const Color3B& c = getDisplayedColor();
    const Color4B colour(c.r, c.g, c.b, getDisplayedOpacity());
    q.bl.color = q.br.color = q.tl.color = q.tr.color = colour;

    // Avoids dividing by zero; without a usable texture the texture coordinates are not set.
    if (m_texture && m_texture->getPixelsWide() > 0 && m_texture->getPixelsHigh() > 0) {
        const float tw = static_cast<float>(m_texture->getPixelsWide());
        const float th = static_cast<float>(m_texture->getPixelsHigh());
        const float x = m_rect.origin.x, y = m_rect.origin.y;
        // Texture rows count downwards while node y points up, so the top corners take the smaller
        // v. For origin (10, 20) and size 60 x 40, an upright frame covers texture pixels x
        // 10..70, y 20..60; a rotated one covers x 10..50, y 20..80.
        if (!m_rotated) {
            q.tl.u = q.bl.u = x / tw;
            q.tr.u = q.br.u = (x + w) / tw;
            q.tl.v = q.tr.v = y / th;
            q.bl.v = q.br.v = (y + h) / th;
        } else {
            // Stored turned clockwise: the picture's top edge runs down the region's right side.
            q.tl.u = q.tr.u = (x + h) / tw;
            q.bl.u = q.br.u = x / tw;
            q.tl.v = q.bl.v = y / th;
            q.tr.v = q.br.v = (y + w) / th;
        }
        auto swapUv = [](V2F_C4B_T2F& a, V2F_C4B_T2F& b) {
            std::swap(a.u, b.u);
            std::swap(a.v, b.v);
        };
        // Flips exchange whole coordinate pairs between corners after rotation is resolved, so the
        // same swaps serve upright and rotated frames, and the corner positions keep their order.
        if (m_flipX) {
            swapUv(q.tl, q.tr);
            swapUv(q.bl, q.br);
        }
        if (m_flipY) {
            swapUv(q.tl, q.bl);
            swapUv(q.tr, q.br);
        }
    }
    return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    // An empty rectangle is skipped before any quad is built.
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return;
    renderer.drawQuad(m_texture.get(), quadFor(world));
}

}  // namespace eng
