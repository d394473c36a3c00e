/*
 * Draws one seat and keeps it current: init builds the fixed layers, and the setters then change
 * them in place, so they need init to have run. Built-in and downloaded avatars both end in
 * placeAvatar, which swaps the single picture node. Money is held as a plain number and pushed to
 * an animated label. The turn ring runs as a tagged action while update polls it for its colour
 * and the time-up sound. Marks, bubbles and emoticons are tagged children, so they can be found
 * and removed later.
 */
#include "games/table/GameProfile.h"

#include <algorithm>

#include "com/security/model/SoundManager.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "ui/AsyncData.h"
#include "ui/ImageCropUtil.h"
#include "ui/ImageSync.h"
#include "ui/NumberLabelUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

const char* const kFrameImage = "game/profile/bg_stockavatar1___.png";
const char* const kMask = "game/profile/play_khung_in_game.png";
const char* const kBold = "fonts/UTMNeoSansIntelBold.ttf";
const Vec2 kAvatarCentre(57, 57);

// A picture cut to the round mask of the seat.
Node* roundPicture(Sprite* picture) {
    Sprite* mask = Sprite::create(kMask);
    ClippingNode* clip = ClippingNode::create(mask);
    clip->setAlphaThreshold(0.05f);
    clip->addChild(picture);
    return clip;
}

// Clamps first, because converting a float outside the byte range to uint8_t is undefined.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

GameProfile* GameProfile::create() {
    return createRef<GameProfile>();
}

GameProfile::GameProfile() {
    // Paired with the destructor, so the image loader is told before this delegate goes away.
    ImageSync::getIns()->registerDelegate(this);
}

GameProfile::~GameProfile() {
    ImageSync::getIns()->unregisterDelegate(this);
}

// The z orders matter: button and frame lie at 0, the avatar at 2, the frame overlay and owner
// icon at 3, the ring at 4, the labels above it and the lose overlay at 7. A new layer has to fit
// into that stack.
bool GameProfile::init() {
    if (!Layer::init()) return false;
    Sprite* frameLook = Sprite::create(kFrameImage);
    const float W = frameLook->getContentSize().width, H = frameLook->getContentSize().height;
    const Vec2 centre(W / 2, H / 2);

    m_avatarButton = MenuItemSprite::create(frameLook, Sprite::create(kFrameImage));
    m_avatarButton->setPosition(centre);
    m_avatarButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    Menu* menu = Menu::create(m_avatarButton);
    menu->setPosition(0, 0);
    addChild(menu, 0);

    m_frame = Sprite::create(kFrameImage);
    m_frame->setPosition(centre);
    addChild(m_frame, 0);
    m_frameOverlay = Sprite::create(kFrameImage);
    m_frameOverlay->setPosition(centre);
    addChild(m_frameOverlay, 3);

    m_timer = ProgressTimer::create(Sprite::create("game/profile/timeLine.png"));
    m_timer->setType(ProgressTimer::Type::RADIAL);
    m_timer->setPosition(centre);
    m_timer->setPercentage(0);
    addChild(m_timer, 4);

    m_ownerIcon = Sprite::create("game/profile/play_icon_home.png");
    m_ownerIcon->setAnchorPoint(Vec2(0, 0));
    m_ownerIcon->setPosition(85, 35);
    m_ownerIcon->setVisible(false);
    addChild(m_ownerIcon, 3);

    // An empty sprite holds the avatar's place until setAvatar swaps in a picture.
    m_avatar = Sprite::create();
    m_avatar->setPosition(kAvatarCentre);
    addChild(m_avatar, 2);

    m_nameLabel = Label::create("", kBold, 19);
    m_nameLabel->setColor(Color3B(255, 255, 255));
    m_nameLabel->setPosition(60, 130);
    addChild(m_nameLabel, 5);

    Sprite* coin = Sprite::create("game/gold_bet.png");
    coin->setPosition(55, -25);
    addChild(coin, 0);

    m_moneyLabel = NumberLabelUtil::create(0, 19);
    m_moneyLabel->setAnimationTime(1.2f);
    m_moneyLabel->setEnableAnimation(true);
    m_moneyLabel->setColor(Color3B(255, 255, 255));
    m_moneyLabel->setFontName(kBold);
    m_moneyLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_moneyLabel->setPosition(30, -23);
    addChild(m_moneyLabel, 6);

    m_loseOverlay = Sprite::create("game/profile/bg_avathua.png");
    m_loseOverlay->setOpacity(150);
    m_loseOverlay->setPosition(W / 2, H / 2 - 2);
    m_loseOverlay->setVisible(false);
    addChild(m_loseOverlay, 7);

    setContentSize(Size(W + 5, H + 5));
    setIgnoreAnchorPointForPosition(false);
    // Ten polls a second are enough for the ring's colour and sound; the ring itself moves by its
    // own action.
    schedule(schedule_selector(GameProfile::update), 0.1f);
    m_money = 0;
    return true;
}

// The full name is always stored, but the label gets a cut of length 9, and only while names are
// shown. During a status the new name waits for showName. Null counts as an empty name.
void GameProfile::setName(const char* name) {
    m_name = name ? name : "";
    if (m_namesShown) m_nameLabel->setString(StringUtil::utf8substr(m_name, 9));
}

// Borrows the name label; the stored name is untouched and comes back through showName.
void GameProfile::showStatus(const std::string& text) {
    m_namesShown = false;
    m_nameLabel->setString(text);
}

void GameProfile::showName() {
    if (m_namesShown) return;
    m_namesShown = true;
    setName(m_name.c_str());
}

void GameProfile::onHide() {
    if (m_avatar) m_avatar->setVisible(false);
    if (m_nameLabel) m_nameLabel->setVisible(false);
    if (m_moneyLabel) m_moneyLabel->setVisible(false);
}

void GameProfile::onShow() {
    if (m_avatar) m_avatar->setVisible(true);
    if (m_nameLabel) m_nameLabel->setVisible(true);
    if (m_moneyLabel) m_moneyLabel->setVisible(true);
}

void GameProfile::onHideName() {
    m_nameLabel->setVisible(false);
}

void GameProfile::onShowName() {
    m_nameLabel->setVisible(true);
}

void GameProfile::fade(bool faded) {
    m_frame->setOpacity(faded ? 120 : 255);
    m_nameLabel->setOpacity(faded ? 100 : 255);
    m_moneyLabel->setOpacity(faded ? 100 : 255);
}

void GameProfile::fadeProfile(bool faded) {
    fade(faded);
    const uint8_t opacity = faded ? 100 : 255;
    m_ownerIcon->setOpacity(opacity);
    m_avatarButton->setOpacity(opacity);
    m_frameOverlay->setOpacity(opacity);
    // setWin and removeWin switch this same overlay, so the latest of these calls decides whether
    // it is seen.
    m_loseOverlay->setVisible(faded);
}

void GameProfile::setRoomOwner(bool owner) {
    m_ownerIcon->setVisible(owner);
}

void GameProfile::setViewProfileClick(Ref* target, SEL_MenuHandler selector) {
    m_avatarButton->setTarget(target, selector);
}

void GameProfile::viewProfileClick(Ref*) {}

// Takes the old picture out before adding the new one at the same depth, so the seat holds one
// avatar under the frame overlay. The new node starts visible even if onHide hid the old one.
void GameProfile::placeAvatar(Node* picture, float scale) {
    if (m_avatar) m_avatar->removeFromParent();
    m_avatar = picture;
    m_avatar->setPosition(kAvatarCentre);
    m_avatar->setScale(scale);
    addChild(m_avatar, 2);
}

void GameProfile::setAvatar(int id) {
    if (id < 0 || id > 6) return;
    m_avatarId = id;
    // Forgetting the URL makes a download still under way fail the match in onLoadAvatarComplete,
    // even when the new id is 0.
    m_avatarUrl.clear();
    const std::string image = id == 0 ? "game/profile/avatar/noava.jpg"
                                      : "game/profile/avatar/avatar_" + std::to_string(id) + ".png";
    placeAvatar(roundPicture(Sprite::create(image)), 1);
}

void GameProfile::setAvatar(const std::string& url) {
    setAvatar(0);
    // The default picture shows until the download answers; a failed one calls nothing.
    m_avatarUrl = url;
    // The URL must be stored after setAvatar(0), which clears it, and before this request, so that
    // an answer can be matched however soon it comes.
    ImageSync::getIns()->createAsyncWithUrl(url, 0, this,
                                            imageloaded_selector(GameProfile::onLoadAvatarComplete), "p");
}

// A URL that is not empty wins and the id is then ignored.
void GameProfile::setAvatar(int id, const std::string& url) {
    if (!url.empty())
        setAvatar(url);
    else
        setAvatar(id);
}

void GameProfile::onLoadAvatarComplete(AsyncData* result) {
    // A built-in avatar chosen since the download started wins, and so does a newer picture
    // asked for the seat's next player.
    if (m_avatarId != 0 || !result || !result->texture || result->url != m_avatarUrl) return;
    // Holds the result until a later download replaces it.
    m_downloaded.reset(result);
    Node* picture = ImageCropUtil::getCycleSprite(result->texture.get(), kMask);
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    placeAvatar(picture, 1.07f);
}

void GameProfile::setMoneyFormat(bool money) {
    m_moneyLabel->setMoneyFormat(money);
}

void GameProfile::setMoneyUsd(bool) {
    m_moneyLabel->setMoneyUsd(true);
}

void GameProfile::setScaleText() {
    m_nameLabel->setScale(0.8f);
    m_moneyLabel->setScale(0.8f);
}

// Adds to the stored sum and not to the label's figure, so a counter still rolling cannot distort
// the total.
void GameProfile::addChip(int64_t delta, bool animate, int) {
    m_money += delta;
    m_moneyLabel->setEnableAnimation(animate);
    m_moneyLabel->setNumber(m_money);
}

// Two games wait `delay` seconds before showing the value; in the others it appears at once and
// the delay is unused. Until a delayed update runs, getShownMoney still returns the old sum.
void GameProfile::setChip(int64_t value, bool animate, int delay) {
    const std::string game = SocketEV::getInstance()->getGameId();
    if (game != "BaCayNguHanh" && game != "XocXoc") {
        showCurGoldEndGame(value, animate);
        return;
    }
    // The update carries its values itself: nothing is left behind if the seat goes first.
    WeakRef<GameProfile> self(this);
    runAction(Sequence::create(DelayTime::create(static_cast<float>(delay)),
                               CallFunc::create([self, value, animate] {
                                   // The seat is looked up again when the delay ends, since it may
                                   // have been destroyed by then.
                                   if (GameProfile* seat = self.get())
                                       seat->showCurGoldEndGame(value, animate);
                               })));
}

void GameProfile::showCurGoldEndGame(int64_t value, bool animate) {
    m_moneyLabel->setEnableAnimation(animate);
    m_money = value;
    m_moneyLabel->setNumber(m_money);
}

// With 15 of 20 seconds left the ring starts at 25. With 30 of 20 the raw result is -50, which is
// clamped to 0, and a total of 0 also gives 0 without dividing.
float GameProfile::timerStartPercent(float seconds, float total) {
    // Whatever turn time the server sends, the ring starts inside the circle.
    return total > 0 ? std::clamp((total - seconds) * 100 / total, 0.f, 100.f) : 0;
}

void GameProfile::runTimer(float seconds, bool resetSound, float total) {
    // An earlier run must stop first, or two actions would move the same ring and each would
    // report completion.
    m_timer->stopActionByTag(kTimerActionTag);
    seconds = std::max(seconds, 0.f);
    Action* run = Sequence::create(ProgressFromTo::create(seconds, timerStartPercent(seconds, total), 100),
                                   CallFunc::create(this, callfunc_selector(GameProfile::onTimerComplete)));
    run->setTag(kTimerActionTag);
    m_timer->runAction(run);
    // Arms the sound again only for runs longer than 2 seconds; a shorter one, or one without
    // `resetSound`, keeps the flag as it was.
    if (seconds > 2 && resetSound) m_timeUpPlayed = false;
}

// Stopping the action also drops its final callback, so onTimerComplete is not reached. Setting
// the flag keeps the sound quiet until runTimer arms it again.
void GameProfile::endTimer() {
    m_timer->stopActionByTag(kTimerActionTag);
    m_timer->setPercentage(0);
    m_timeUpPlayed = true;
}

// Red rises over the first half and green falls over the second. At 25 red is 127 with full green;
// at 75 green is 127 with full red.
Color3B GameProfile::timerColour(float p) {
    float red = 255, green = 255;
    if (p < 50)
        red = (p - 50) * 255 / 50 + 255;
    else if (p > 50)
        green = (50 - p) * 255 / 50 + 255;
    return Color3B(toByte(red), toByte(green), 0);
}

void GameProfile::update(float) {
    const float p = m_timer->getPercentage();
    m_timer->getSprite()->setColor(timerColour(p));
    // The flag limits the sound to once per arming, although many polls see the ring past the
    // threshold. On a full 20 second turn 85 % is reached with 3 seconds left.
    if (p > kTimeUpPercent && !m_timeUpPlayed) {
        m_timeUpPlayed = true;
        SoundManager::playTimeUp();
    }
}

void GameProfile::addCallBackFunc(Ref* target, SEL_CallFunc selector) {
    m_completeTarget.reset(target);
    m_completeSelector = selector;
}

void GameProfile::onTimerComplete() {
    Ref* target = m_completeTarget.get();
    if (target && m_completeSelector) (target->*m_completeSelector)();
}

// `type` picks the pair of pictures and `win` the one of the pair; types 1 and 2 also get a
// turning glow on a win. An unknown type adds no mark, yet the lose overlay still follows `win`.
void GameProfile::setWin(bool win, int type) {
    const char* mark = nullptr;
    bool glow = false;
    switch (type) {
        case 1:
            mark = win ? "game/win.png" : "game/lose.png";
            glow = win;
            break;
        case 2:
            mark = win ? "game/sam_tlmn/text_toi_tramg.png" : "game/sam_tlmn/text_cong.png";
            glow = win;
            break;
        case 3:
            mark = win ? "game/win1.png" : "game/sam_tlmn/text_den.png";
            break;
        default:
            break;
    }
    const Vec2 centre = m_frame->getPosition();
    if (glow) {
        Sprite* light = Sprite::create("game/win1.png");
        light->setPosition(centre);
        light->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        addChild(light, 10, kGlowTag);
    }
    if (mark) {
        Sprite* sprite = Sprite::create(mark);
        sprite->setPosition(centre);
        addChild(sprite, 11, kMarkTag);
    }
    m_loseOverlay->setVisible(!win);
}

// Each setWin adds new nodes under the same tags, so both loops run until none is left.
void GameProfile::removeWin() {
    while (Node* n = getChildByTag(kGlowTag)) n->removeFromParent();
    while (Node* n = getChildByTag(kMarkTag)) n->removeFromParent();
    m_loseOverlay->setVisible(false);
}

// The old emoticon is removed by tag before the new one is added, so one shows at a time, centred
// on the seat.
void GameProfile::showEmoticon(Node* node) {
    if (!node) return;
    node->setTag(kEmoticonTag);
    removeChildByTag(kEmoticonTag);
    const Size s = getContentSize();
    node->setPosition(s.width / 2, s.height / 2);
    addChild(node, 400);
}

void GameProfile::showChatText(Node* node) {
    if (!node) return;
    // The removal below would release the node if it is itself the bubble already on show.
    RefPtr<Node> keep(node);
    node->setTag(kChatTag);
    removeChildByTag(kChatTag);
    const Size win = Director::getInstance()->getWinSize();
    const Size s = getContentSize();
    // The seat's position is turned into world space through its parent, to be compared with the
    // window size; without a parent it is used as it is.
    const Vec2 P = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    Vec2 offset;
    bool kept = false;
    if (P.y * 0.5f < win.height / 2 + 200) {
        node->setAnchorPoint(Vec2(0, 0));
        offset = Vec2(s.width / 2 + 20, s.height + 5);
        kept = convertToWorldSpace(Vec2(s.width, s.height)).y >= 500;
    } else {
        node->setAnchorPoint(Vec2(0, 1));
        offset = Vec2(s.width / 2 - 50, -150);
        kept = P.y <= win.height - 200;
    }
    // When the first placement fails its height check, the bubble hangs from its lower right
    // corner instead, with an offset chosen by the half of the window the seat is in.
    if (!kept) {
        node->setAnchorPoint(Vec2(1, 0));
        offset = P.x < win.width / 2 ? Vec2(s.width + 20, s.height / 2 - 160)
                                     : Vec2(s.width - 120, s.height / 2 - 140);
    }
    node->setPosition(offset);
    addChild(node, 600);
}

// Gives the world position of the seat's lower left corner, not of its centre.
Vec2 GameProfile::getPos() {
    return convertToWorldSpace(Vec2(0, 0));
}
