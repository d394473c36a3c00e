/*
 * Shows a player's card over a darkened screen. init builds it hidden with placeholder values;
 * setData fills it for a given player, while reloadProfile fills it from UserVO for the logged-in
 * one. showGameProfile switches to a more compact layout and showProfile makes the card visible.
 * Pictures from a URL arrive later through ImageSync, so the card registers there on construction
 * and unregisters when closed or destroyed. The closed flag stops late pictures and repeated
 * closing.
 */
#include "lobby/ProfileView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TextFormat.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/ChangePasswordLayout.h"
#include "platform/FacebookInterface.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/ImageCropUtil.h"
#include "ui/ImageSync.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

using eng::Color3B;
using eng::Vec2;

// Set by the constructor and cleared by the destructor, so a closed card that is still referenced
// has not cleared it yet.
bool ProfileView::isOn = false;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr const char* kMask = "game/profile/play_khung_ava.png";
const Color3B kWhite(255, 255, 255);
const Color3B kYellow(255, 255, 0);
// Avatar positions are in the background's space: the first is for the layout init builds, the
// second for showGameProfile and for downloaded pictures.
const Vec2 kInitialAvatar(180, 240);
const Vec2 kCompactAvatar(140, 140);

LabelUtil* label(const std::string& text, const Color3B& colour) {
    LabelUtil* l = LabelUtil::createLabelUtil(text.c_str(), 28, colour, kFont);
    // Positions given to these labels name their upper left corner, unless the caller changes the
    // anchor.
    l->setAnchorPoint(Vec2(0, 1));
    return l;
}

// Below 1 on screens wider than 16:9.
float wideScale() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // A 1280 x 720 window gives 1 and a 1440 x 720 one about 0.89. Narrower windows give more than
    // 1, which callers ignore so that the card is never enlarged.
    return (16.0f / 9.0f) / (win.width / win.height);
}
}  // namespace

// The argument is ignored.
ProfileView* ProfileView::create(bool) {
    return eng::createRef<ProfileView>();
}

ProfileView::ProfileView() {
    isOn = true;
    ImageSync::getIns()->registerDelegate(this);
}

ProfileView::~ProfileView() {
    isOn = false;
    // Repeats what closeClick does, for a card that is destroyed without having been closed by it.
    ImageSync::getIns()->unregisterDelegate(this);
}

bool ProfileView::init() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 125), visible.width, visible.height)) return false;
    ConfigLoader* texts = ConfigLoader::getInstance();

    m_panel = eng::Node::create();
    m_panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_panel->setPosition(visible.width / 2, visible.height / 2);
    m_panel->setTag(BG_TAG);
    addChild(m_panel);

    m_background = eng::Scale9Sprite::create("util/bg_profile.png");
    // The panel takes the image's original size. showGameProfile later resizes only the
    // background, so the close button and the outside-tap test keep using this size.
    m_panel->setContentSize(m_background->getContentSize());
    const eng::Size panel = m_panel->getContentSize();
    // Anchored at the upper left, so the background hangs from the panel's top edge whatever
    // height it is given.
    m_background->setAnchorPoint(Vec2(0, 1));
    m_background->setPosition(0, panel.height);
    m_panel->addChild(m_background, 0, 1);
    m_title = eng::Sprite::create("util/text-thongTin.png");
    m_title->setPosition(m_background->getContentSize().width / 2 + 3,
                         m_background->getContentSize().height - 55);
    m_background->addChild(m_title, 2);

    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    menu->setTouchPriority(kMenuTouchPriority);
    m_panel->addChild(menu);
    m_close = ButtonUtil::createButtonWithImage("napthe/bt_close.png", this,
                                                menu_selector(ProfileView::closeClick));
    m_close->setPosition(panel.width + 10, panel.height + 10);
    menu->addChild(m_close);

    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    // Stays hidden until showProfile, which leaves time to fill in the data first.
    m_panel->setVisible(false);

    eng::Sprite* placeholder = eng::Sprite::create(kMask);
    placeholder->setPosition(kInitialAvatar);
    placeholder->setOpacity(0);
    m_background->addChild(placeholder, 1);
    m_avatar = placeholder;
    m_ring = eng::Sprite::create("game_list/bg_stockavatar1.png");
    m_ring->setPosition(kInitialAvatar);
    // Drawn at 10, above the pictures added at 1, so the ring frames whichever avatar is current.
    m_background->addChild(m_ring, 10);

    // The values from here on are placeholders until setData or reloadProfile runs. The value at
    // m_safeValue is the exception: only showGameProfile replaces it.
    m_name = label(TextFormat::fill(texts->CFS("c_m106"), {"N/a"}), kWhite);
    m_name->setPosition(300, 330);
    m_panel->addChild(m_name);
    m_idCaption = label("ID:", kWhite);
    m_idCaption->setPosition(300, 290);
    m_panel->addChild(m_idCaption);
    m_idValue = label(TextFormat::fill(texts->CFS("c_m107"), {11}), kYellow);
    m_idValue->setPosition(360, 290);
    m_panel->addChild(m_idValue);
    m_goldCaption = label(texts->CFS("x_m38"), kWhite);
    m_goldCaption->setPosition(300, 270);
    m_panel->addChild(m_goldCaption);
    m_safeValue = label("?", kYellow);
    m_safeValue->setPosition(400, 270);
    m_panel->addChild(m_safeValue);
    m_goldBox = eng::Sprite::create("game_list/bg_money_pro.png");
    m_goldBox->setAnchorPoint(Vec2(0, 1));
    m_goldBox->setPosition(292, 220);
    m_panel->addChild(m_goldBox, 1);
    m_goldValue = label("23423", kYellow);
    m_goldValue->setAnchorPoint(Vec2(0, 0.5f));
    // In the space of the gold box, so the number follows when showGameProfile moves the box.
    m_goldValue->setPosition(85, m_goldBox->getContentSize().height / 2 + 5);
    m_goldBox->addChild(m_goldValue);

    if (wideScale() < 1) m_panel->setScale(wideScale());
    return true;
}

void ProfileView::replaceAvatar(eng::Node* picture, const Vec2& at) {
    // The old node goes first, so two pictures do not overlap. The new one is centred on the given
    // point, under the ring.
    if (m_avatar) m_avatar->removeFromParent();
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(at);
    m_background->addChild(picture, 1);
    m_avatar = picture;
}

void ProfileView::setBuiltInAvatar(int avatarId, const Vec2& at) {
    // An id of 7 gives "game/profile/avatar/avatar_7.png".
    const std::string frame = TextFormat::fill("game/profile/avatar/avatar_%d.png", {avatarId});
    eng::Sprite* picture = ImageCropUtil::getCycleSprite(frame.c_str(), kMask);
    // The invisible placeholder stays behind the built-in picture.
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(at);
    m_background->addChild(picture, 1);
    m_avatar = picture;
}

void ProfileView::setData(const std::string& name, int avatarId, const std::string& avatarUrl, int64_t gold,
                          int userId) {
    m_goldValue->setString(StringUtil::formatNumber(gold, 3, false));
    m_name->setString(StringUtil::utf8substr(name, kNameCut));
    // Only the logged-in player's own id is shown; for another player the card shows asterisks.
    m_idValue->setString(userId == UserVO::userId
                             ? TextFormat::fill(ConfigLoader::getInstance()->CFS("c_m107"), {userId})
                             : std::string("***"));
    if (!avatarUrl.empty()) {
        // Asynchronous: the current avatar node stays until onAvatarLoaded swaps it.
        ImageSync::getIns()->createAsyncWithUrl(avatarUrl, 0, this,
                                                imageloaded_selector(ProfileView::onAvatarLoaded), "p");
    } else {
        // Takes over the current avatar's position, so the picture fits whether showGameProfile
        // ran before or after.
        setBuiltInAvatar(avatarId, m_avatar ? m_avatar->getPosition() : kInitialAvatar);
    }
}

void ProfileView::showGameProfile(bool isOwn) {
    // Only the background shrinks, so the title is placed again from its new size: 567 / 2 + 3
    // gives x 286.5, and 350 - 55 gives y 295.
    m_background->setContentSize(eng::Size(567, 350));
    m_background->setPosition(50, m_panel->getContentSize().height);
    m_title->setPosition(m_background->getContentSize().width / 2 + 3,
                         m_background->getContentSize().height - 55);
    // Moves whichever node is current, placeholder or picture, together with its ring.
    if (m_avatar) m_avatar->setPosition(kCompactAvatar);
    m_ring->setPosition(kCompactAvatar);
    m_name->setPosition(290, 340);
    m_idCaption->setPosition(290, 300);
    m_idValue->setPosition(350, 300);
    m_goldCaption->setPosition(290, 260);
    m_safeValue->setPosition(410, 260);
    // The amount comes from UserVO, which describes the logged-in player, so for anyone else it
    // has to be masked.
    m_safeValue->setString(isOwn ? StringUtil::formatNumber(UserVO::getKGold(), 3, false)
                                 : std::string("***"));
    m_goldBox->setPosition(282, 210);
    m_goldValue->setPosition(85, m_goldBox->getContentSize().height / 2 + 5);
    m_close->setPosition(m_panel->getContentSize().width - 40, m_panel->getContentSize().height + 5);
}

void ProfileView::showProfile(bool animate, bool reload) {
    SoundManager::playShowWindow();
    m_panel->setVisible(true);
    // Overwrites name, id, gold and avatar with the logged-in player's values, so a card filled by
    // setData for someone else must pass false.
    if (reload) reloadProfile();
    if (animate) {
        // The animation replaces the scale set in init, so the wide-screen factor is worked out
        // again as its end value. The panel springs from 0.5 to 1, or to about 0.89 on a 2:1
        // screen.
        const float target = wideScale() < 1 ? wideScale() : 1.0f;
        m_panel->setScale(0.5f);
        m_panel->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, target)));
    }
}

void ProfileView::reloadProfile() {
    if (!UserVO::avatarURL.empty()) {
        ImageSync::getIns()->createAsyncWithUrl(UserVO::avatarURL, 0, this,
                                                imageloaded_selector(ProfileView::onAvatarLoaded), "p");
    } else {
        setBuiltInAvatar(UserVO::getAvatarId(), m_avatar ? m_avatar->getPosition() : kInitialAvatar);
    }
    m_name->setString(StringUtil::utf8substr(UserVO::getUserName2(), kNameCut));
    // No masking as in setData, because these values belong to the logged-in player.
    m_idValue->setString(TextFormat::fill(ConfigLoader::getInstance()->CFS("c_m107"), {UserVO::userId}));
    m_goldValue->setString(StringUtil::formatNumber(UserVO::getGold(), 3, false));
}

void ProfileView::closeClick(eng::Ref*) {
    // The button and a tap outside both lead here, so a second call must not repeat the sound and
    // the removal. The sender is unused, which lets onTouchEnded pass null.
    if (m_closed) return;
    m_closed = true;
    SoundManager::playCloseWindow();
    // Done before the removal, so the card is no longer registered for pictures once it leaves the
    // scene.
    ImageSync::getIns()->unregisterDelegate(this);
    setTouchEnabled(false);
    // Keeps the object alive through removeFromParent, which may drop the last other reference.
    eng::RefPtr<ProfileView> keep(this);
    removeFromParent();
}

void ProfileView::onAvatarLoaded(AsyncData* image) {
    // This card's own state decides: another card closing says nothing about this one.
    if (m_closed || !image || !image->texture) return;
    // Replaces the placeholder or an earlier picture, and uses the compact position whatever the
    // old node's position was.
    replaceAvatar(ImageCropUtil::getCycleSprite(image->texture.get(), kMask), kCompactAvatar);
}

void ProfileView::ChangePass(eng::Ref*) {
    // Added to the scene and not to the card, so the password form stays when the card closes.
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
        scene->addChild(ChangePasswordLayout::create(), 1000);
}

void ProfileView::Dangxuat(eng::Ref*) {
    // Only asks; the work is in logout, which the dialog gets as its callback.
    DialogUtil::showConfirmDialog(ConfigLoader::getInstance()->CFS("c_m3022_2"), this,
                                  menu_selector(ProfileView::logout), nullptr);
}

void ProfileView::logout(eng::Ref*) {
    // The API call is made before UserVO::logout, so it still finds the user's state unchanged;
    // the Facebook logout comes last.
    ApiAuthen::create()->logout();
    UserVO::logout();
    FacebookInterface::logout(0);
}

bool ProfileView::onTouchBegan(eng::Touch*) {
    // Claims each touch, so that onTouchEnded gets its release and can test where it happened.
    return true;
}

void ProfileView::onTouchEnded(eng::Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const eng::Size size = m_panel->getContentSize();
    // The panel is anchored at its centre, so half its size leads to the lower left corner. At
    // (640, 360) with a size of 800 x 500 that is (240, 110), and releases beyond x 1040 or y 610
    // close the card.
    const Vec2 origin = m_panel->getPosition() - Vec2(size.width / 2, size.height / 2);
    if (p.x < origin.x || p.y < origin.y || p.x > origin.x + size.width || p.y > origin.y + size.height)
        closeClick(nullptr);
}
