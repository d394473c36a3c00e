/*
 * A ranking row with an avatar, used by the paged dialog. Filling it sets the icon, name and gold
 * at once, while the avatar takes one of two paths: a built-in picture is shown immediately, and
 * one with an address is asked of ImageSync and shown when the answer arrives. Both end in the
 * same step, which replaces the picture in the holder. The row keeps a copy of its record so that
 * a late answer can be matched to the player now shown.
 */
#include "lobby/RankItem.h"

#include "com/security/model/TextFormat.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/ClippingNode.h"
#include "ui/ImageCropUtil.h"
#include "ui/ImageSync.h"
#include "ui/StringUtil.h"

using eng::Color3B;
using eng::Vec2;

// Rows alive now: raised in the constructor and lowered in the destructor.
int RankItem::instanceCount = 0;

namespace {
constexpr const char* kMask = "game/profile/play_khung_ava.png";
}  // namespace

RankItem* RankItem::create(const eng::Size& size) {
    return eng::createRef<RankItem>(size);
}

RankItem::RankItem() {
    ++instanceCount;
    ImageSync::getIns()->registerDelegate(this);
}

RankItem::~RankItem() {
    --instanceCount;
    // Pairs with the registration in the constructor, so that ImageSync does not keep a pointer to
    // a destroyed row.
    ImageSync::getIns()->unregisterDelegate(this);
}

bool RankItem::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    eng::Sprite* line = eng::Sprite::create("line.png");
    line->setPosition(size.width / 2 - 40, -5);
    addChild(line);
    // Avatars get a node of their own, so clearing it for a new picture leaves the labels and icon
    // alone. It lies below the rank icon, which is at level 2.
    m_holder = eng::Node::create();
    m_holder->setPosition(0, 0);
    addChild(m_holder, 1);
    m_icon = eng::Sprite::create("lobby/icon_1.png");
    m_icon->setPosition(-1, size.height - m_icon->getContentSize().height / 2 + 2);
    m_icon->setVisible(false);
    addChild(m_icon, 2);
    m_name = eng::Label::create("", "fonts/UTMNeoSansIntel.ttf", 26);
    m_name->setColor(Color3B(255, 255, 255));
    m_name->setAnchorPoint(Vec2(0, 0.5f));
    m_name->setPosition(m_icon->getPositionX() + m_icon->getContentSize().width, size.height / 2);
    addChild(m_name);
    m_gold = eng::Label::create("", "fonts/UTMNeoSansIntel.ttf", 25);
    m_gold->setColor(Color3B(255, 255, 0));
    m_gold->setAnchorPoint(Vec2(1, 0.5f));
    m_gold->setPosition(370, m_name->getPositionY());
    addChild(m_gold);
    return true;
}

void RankItem::showAvatar(eng::Node* picture) {
    m_holder->removeAllChildren();
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(8, m_name->getPositionY() - 3);
    // Scales any picture to the same width: one twice as wide as kAvatarWidth is halved. An empty
    // picture keeps its scale, which avoids dividing by zero.
    if (picture->getContentSize().width > 0)
        picture->setScale(kAvatarWidth / picture->getContentSize().width);
    m_holder->addChild(picture, 1);
}

void RankItem::setData(const st_Rank* rank) {
    if (!rank) return;
    // Copied before the avatar is requested, because the answer is compared with this record's
    // address.
    m_rank = *rank;
    const std::string frame = TextFormat::fill("lobby/icon_%d.png", {rank->rank + 1});
    // Rank 0 looks for icon_1. The frame is checked first, and a rank without one hides the icon a
    // previous player may have left.
    const bool hasIcon = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frame) != nullptr;
    if (hasIcon) m_icon->setDisplayFrame(frame);
    m_icon->setVisible(hasIcon);
    m_name->setFontName("fonts/UTMNeoSansIntelBold.ttf");
    m_name->setString(StringUtil::utf8substr(rank->name, kNameCut));
    m_gold->setString(StringUtil::formatNumber(rank->gold, 3, false));
    // An address wins over the built-in avatar number, which is used only when the address is
    // empty.
    if (!rank->avatar.empty()) {
        ImageSync::getIns()->createAsyncWithUrl(rank->avatar, 0, this,
                                                imageloaded_selector(RankItem::onAvatarLoaded), "p");
        return;
    }
    const std::string avatar = TextFormat::fill("game/profile/avatar/avatar_%d.png", {rank->avatarId});
    showAvatar(ImageCropUtil::getCycleSprite(avatar.c_str(), kMask));
}

void RankItem::onAvatarLoaded(AsyncData* image) {
    // A picture asked for the player this row showed before a page change is not this row's.
    if (!image || !image->texture || image->url != m_rank.avatar) return;
    // Cut with the same mask as the built-in avatars, so both kinds have the same outline.
    showAvatar(ImageCropUtil::getCycleSprite(image->texture.get(), kMask));
}
