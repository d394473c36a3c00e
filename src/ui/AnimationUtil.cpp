/*
 * Builds sprites that play numbered frames from sprite sheets, assembles objects from parts listed
 * in property lists, and draws outlines into textures. The animation builders go through animated,
 * which leaves the Animation on the sprite as its user object so that the caller can pick the
 * repeat and the callback. repeating loads a sheet and counts its frames before it does the same.
 * The two property lists are parsed once, when the shared instance is made, and createDecoSprite
 * looks objects up in them by name.
 */
#include "ui/AnimationUtil.h"

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <vector>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/SpriteSheetParser.h"

using namespace eng;

namespace {
AnimationUtil* s_instance = nullptr;

// At least two digits: 1 gives "_01", 12 gives "_12" and 100 gives "_100".
std::string frameName(const std::string& name, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%02d", i);
    return name + buf;
}

// Bounds the recursion of readValue on a deeply nested file; a value below this depth becomes an
// empty text.
constexpr int kMaxPlistDepth = 64;

PlistValue readValue(const pugi::xml_node& node, int depth) {
    PlistValue v;
    const std::string kind = node.name();
    if (depth > kMaxPlistDepth) return v;
    if (kind == "dict") {
        v.type = PlistValue::Type::Dict;
        // Keys and values are siblings in a property list, so each value is the node right after
        // its key. When a key occurs twice, the later value wins.
        for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key")) {
            pugi::xml_node value = key.next_sibling();
            // A key at the end, or one followed by another key, has no value and is left out.
            if (!value || std::string(value.name()) == "key") continue;
            v.dict[key.text().get()] = readValue(value, depth + 1);
        }
    } else if (kind == "array") {
        v.type = PlistValue::Type::Array;
        for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling())
            if (item.type() == pugi::node_element) v.array.push_back(readValue(item, depth + 1));
    } else if (kind == "true" || kind == "false") {
        // The element's name is the value here, as true and false have no content.
        v.text = kind;
    } else {
        v.text = node.text().get();
    }
    return v;
}

// "{x,y}" as a point; (0, 0) when it is not one.
Vec2 pointOf(const PlistValue* v) {
    // A missing entry and a malformed pair both end at the origin, so callers can pass the result
    // of get unchecked.
    float x = 0, y = 0;
    if (!v || !parsePlistPair(v->text, x, y)) return Vec2();
    return Vec2(x, y);
}

// Frames prefix + "_01", "_02", ... while the cache has them.
int framesInCache(const std::string& prefix) {
    // Counting stops at the first gap: with _01, _02 and _04 in the cache the result is 2. The
    // limit of 999 ends the loop in any case.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    int count = 0;
    while (count < 999 && frames->spriteFrameByName(frameName(prefix, count + 1))) ++count;
    return count;
}
}  // namespace

const PlistValue* PlistValue::get(const std::string& key) const {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

// A missing file, broken XML and a root that is not a dictionary give the same empty result; only
// the XML error is logged here.
PlistDict AnimationUtil::loadDictionary(const std::string& file) {
    std::string text;
    if (!FileUtils::getInstance()->getScrambledFileData(file, text)) return {};
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        ENG_LOGW("AnimationUtil: %s is not a property list", file.c_str());
        return {};
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) return {};
    return readValue(root, 0).dict;
}

AnimationUtil::AnimationUtil()
    : m_offsetLoc(loadDictionary(kOffsetLocFile)), m_partOffsets(loadDictionary(kPartOffsetFile)) {}

AnimationUtil* AnimationUtil::getInstance() {
    if (!s_instance) s_instance = new AnimationUtil();
    return s_instance;
}

void AnimationUtil::destroyInstance() {
    // The next getInstance makes a new object and reads both property lists again.
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// The sheet has to be in the frame cache before the frames are looked up. Unlike framesInCache,
// this skips a missing number and goes on, so a gap makes the animation shorter. The user object
// is an Animation in each case, which the static_cast in the callers depends on.
Sprite* AnimationUtil::animated(const std::string& name, int count, float delay) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(name + "Icon.plist");
    Animation* animation = Animation::create();
    animation->setDelayPerUnit(delay);
    for (int i = 1; i <= count; ++i)
        if (SpriteFrame* frame = frames->spriteFrameByName(frameName(name, i))) animation->addFrame(frame);
    AnimationCache::getInstance()->addAnimation(animation, name);
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName(name, 1));
    sprite->setUserObject(animation);
    return sprite;
}

Sprite* AnimationUtil::getSpriteAnim(const std::string& name, int count) {
    Sprite* sprite = animated(name, count, kFrameDelay);
    auto* animation = static_cast<Animation*>(sprite->getUserObject());
    // A set without frames has no length to repeat, so the sprite is left without an action.
    if (!animation->getFrames().empty()) sprite->runAction(RepeatForever::create(Animate::create(animation)));
    return sprite;
}

Sprite* AnimationUtil::getSpriteAnim(const std::string& name, int count, float delay, int loops, Ref* target,
                                     SEL_CallFunc callback) {
    Sprite* sprite = animated(name, count, delay);
    auto* animation = static_cast<Animation*>(sprite->getUserObject());
    // The callback is the last step of the sequence and runs once, after all rounds: 10 frames of
    // 0.05 s with 3 loops take 1.5 s. A loops value of 0 or less plays one round; cast directly,
    // -1 would become a huge unsigned count.
    sprite->runAction(
        Sequence::create(Repeat::create(Animate::create(animation), unsigned(loops > 0 ? loops : 1)),
                         CallFunc::create(target, callback)));
    return sprite;
}

Sprite* AnimationUtil::getSpriteAnimN(const std::string& name, int count, float delay, int loops, Ref* target,
                                      SEL_CallFuncN callback) {
    Sprite* sprite = animated(name, count, delay);
    auto* animation = static_cast<Animation*>(sprite->getUserObject());
    // Same sequence and same minimum of one round as above, but CallFuncN passes the sprite on, so
    // one callback can serve several sprites.
    sprite->runAction(
        Sequence::create(Repeat::create(Animate::create(animation), unsigned(loops > 0 ? loops : 1)),
                         CallFuncN::create(target, callback)));
    return sprite;
}

Sprite* AnimationUtil::createHitStuff() {
    return Sprite::create();
}

Sprite* AnimationUtil::repeating(const std::string& name, const std::string& framePrefix, bool flipX) {
    // Loaded under the object's name before the count, because framesInCache sees only frames
    // already in the cache, and framePrefix may be longer than the sheet's name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + "Icon.plist");
    Sprite* sprite = animated(framePrefix, framesInCache(framePrefix), kObjectFrameDelay);
    auto* animation = static_cast<Animation*>(sprite->getUserObject());
    if (!animation->getFrames().empty()) sprite->runAction(RepeatForever::create(Animate::create(animation)));
    sprite->setFlipX(flipX);
    return sprite;
}

Sprite* AnimationUtil::createRepeatSprite(const std::string& name) {
    return repeating(name, name, false);
}

Sprite* AnimationUtil::createStuff(const std::string& name, const std::string& direction) {
    return createAvatarSprite(name, direction);
}

Sprite* AnimationUtil::createAvatarSprite(const std::string& name, const std::string& direction) {
    // Two frame sets cover four directions, since "right" is the flipped picture of "up" and
    // "down" that of "left". Any word not tested below, "stand" included, keeps "_F".
    std::string set = "_F";
    if (direction == "right" || direction == "up")
        set = "_N";
    else if (direction == "down" || direction == "left")
        set = "_W";
    else if (direction == "hit")
        set = "_K";
    return repeating(name, name + set, direction == "right" || direction == "down");
}

Sprite* AnimationUtil::createDecoSprite(const std::string& name, bool flipX, bool flipY) {
    Sprite* holder = Sprite::create();
    // Flipping a piece mirrors only its own picture, so the offsets have to change sign too or the
    // parts would no longer fit together: with flipX, (10, -4) becomes (-10, -4).
    auto mirrored = [&](Vec2 p) { return Vec2(flipX ? -p.x : p.x, flipY ? -p.y : p.y); };
    auto place = m_offsetLoc.find(name);
    if (place != m_offsetLoc.end()) holder->setPosition(mirrored(pointOf(&place->second)));
    auto parts = m_partOffsets.find(name);
    if (parts == m_partOffsets.end()) return holder;
    for (const PlistValue& part : parts->second.array) {
        const PlistValue* frame = part.get("frame");
        // A part without a frame name is skipped and the rest of the object is still built.
        if (!frame || frame->text.empty()) continue;
        Sprite* piece = Sprite::createWithSpriteFrameName(frame->text);
        if (!piece) continue;
        piece->setPosition(mirrored(pointOf(part.get("offset"))));
        piece->setFlipX(flipX);
        piece->setFlipY(flipY);
        holder->addChild(piece);
    }
    return holder;
}

RenderTexture* AnimationUtil::createStroke(Sprite* sprite, float size, const Color3B& colour,
                                           uint8_t opacity) {
    if (!sprite) return nullptr;
    const Size box = sprite->getContentSize();
    const float scale = sprite->getScale();
    // The margin of size on both sides makes room for the shifted copies: a 100 wide sprite at
    // scale 1 with size 3 needs 106. Rounding up keeps a fractional edge inside, and the minimum
    // of 1 below avoids a texture without area.
    const int w = static_cast<int>(std::ceil(box.width * scale + 2 * size));
    const int h = static_cast<int>(std::ceil(box.height * scale + 2 * size));
    RenderTexture* texture = RenderTexture::create(w > 0 ? w : 1, h > 0 ? h : 1);
    if (!texture) return nullptr;
    // Position, colour and opacity are changed for the drawing and put back after it, so the
    // caller's sprite can stay in its scene.
    const Vec2 position = sprite->getPosition();
    const Vec2 anchor = sprite->getAnchorPoint();
    const Color3B oldColour = sprite->getColor();
    const uint8_t oldOpacity = sprite->getOpacity();
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Left before the sprite is touched, so nothing needs restoring; the texture comes back
    // undrawn.
    if (!renderer) return texture;
    sprite->setColor(colour);
    sprite->setOpacity(opacity);
    // This is where the anchor point falls inside the texture: width 100, anchor 0.5 and size 3
    // give 53, the middle of 106.
    const Vec2 centre(box.width * scale * anchor.x + size, box.height * scale * anchor.y + size);
    texture->begin(*renderer);
    for (int i = 0; i < 24; ++i) {
        // 24 steps of 15 degrees close the circle. Step 0 lies straight above the centre and step
        // 6, at 90 degrees, to its right.
        const float radians = static_cast<float>(i) * 15.0f * 3.14159265f / 180.0f;
        sprite->setPosition(centre.x + std::sin(radians) * size, centre.y + std::cos(radians) * size);
        // The identity transform keeps the parents' position and scale out of the picture, so only
        // the sprite's own values count.
        sprite->visit(*renderer, AffineTransform::identity());
    }
    texture->end();
    sprite->setPosition(position);
    sprite->setColor(oldColour);
    sprite->setOpacity(oldOpacity);
    return texture;
}
