/*
 * Draws one player's place at the table: the profile, the bet, the cards, the fold or follow image
 * and the result. init builds the sprites once and hides them, and later calls swap their pictures
 * and switch their visibility. setInfo fills the place from a player record and reset empties it,
 * while reload clears what a hand left behind and keeps the player. m_bet holds the current bet,
 * and m_own changes how the bet and the watching mark behave.
 */
#include "games/lieng/LiengDeck.h"

#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "games/lieng/LiengCard.h"
#include "games/lieng/LiengOppDeck.h"
#include "games/lieng/LiengOwnerDeck.h"
#include "games/table/GameProfile.h"
#include "lobby/ProfileView.h"
#include "ui/NumberLabelUtil.h"
#include "ui/OnOffMessage.h"

using namespace eng;

namespace {
constexpr float kFadeSeconds = 1.5f;
constexpr float kBetAnimation = 1.2f;
// The same key puts the watching message up and takes it down, so both calls in setViewer must use
// it.
const char* const kWatchingKey = "statusIcon";
}  // namespace

LiengDeck* LiengDeck::create(bool own) {
    if (own) return LiengOwnerDeck::create();
    return LiengOppDeck::create();
}

bool LiengDeck::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    m_profile = GameProfile::create();
    m_profile->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&LiengDeck::onViewProfile));
    addChild(m_profile, kProfileZOrder);

    m_betPlate = Sprite::create("game/bacay/traceMoney_thangThua.png");
    m_betPlate->setAnchorPoint(Vec2(0.5f, 0));
    m_betPlate->setVisible(false);
    addChild(m_betPlate, kProfileZOrder + 1);
    m_betLabel = NumberLabelUtil::create(0, 26);
    m_betLabel->setColor(Color3B(255, 255, 255));
    m_betLabel->setAnimationTime(kBetAnimation);
    const Size plate = m_betPlate->getContentSize();
    m_betLabel->setPosition(plate.width / 2, plate.height / 2);
    // The label is a child of the plate and sits at its centre: on a plate of 120 by 40 it is
    // placed at (60, 20).
    m_betPlate->addChild(m_betLabel);

    // This picture is only a first frame; setHoldCardsSprite replaces it before the image is made
    // visible.
    m_holdImage = Sprite::create("game/lieng/hold_4.png");
    m_holdImage->setAnchorPoint(Vec2(0.5f, 0));
    m_holdImage->setVisible(false);
    addChild(m_holdImage, kImageZOrder);
    m_stateImage = Sprite::create(kFoldImage);
    m_stateImage->setVisible(false);
    addChild(m_stateImage, kImageZOrder);

    m_loseOverlay = Sprite::create("game/profile/bg_avathua.png");
    m_loseOverlay->setVisible(false);
    addChild(m_loseOverlay, kLoseZOrder);
    return true;
}

void LiengDeck::setInfo(const st_PlayerFull* player) {
    m_hasPlayer = player && !player->isEmpty();
    // The record is copied, so the profile below is given the deck's own copy and not the caller's
    // pointer. With a null or empty player the method stops after this, leaving the profile's
    // picture as it was.
    m_player = player ? *player : st_PlayerFull();
    if (!m_hasPlayer) return;
    m_profile->setPlayerInfo(&m_player);
    m_profile->setChip(m_player.gold, false, 0);
    // The user's own seat shows the name from UserVO when there is one; other seats, or an empty
    // own name, use the record's display name.
    m_profile->setName(m_player.userId == UserVO::userId && !UserVO::name.empty()
                           ? UserVO::name.c_str()
                           : m_player.displayName.c_str());
    m_profile->setAvatar(m_player.avatarId, m_player.avatarUrl);
}

void LiengDeck::onShow() {
    setVisible(true);
    m_profile->onShow();
}

void LiengDeck::onHide() {
    setVisible(false);
    m_profile->onHide();
}

// Cards and the hand's images are not touched here; reload clears those.
void LiengDeck::reset() {
    m_profile->removeWin();
    m_profile->onHide();
    resetBetInfo();
    m_hasPlayer = false;
    m_player = st_PlayerFull();
}

void LiengDeck::setViewer(bool watching) {
    m_watching = watching;
    if (m_frame) m_frame->setOpacity(watching ? 120 : 255);
    m_profile->fade(watching);
    if (!m_own) return;
    // m_watchingImage also serves as the flag that the message is up, so repeated calls with the
    // same value neither add a second one nor remove it twice.
    if (watching && !m_watchingImage) {
        const Vec2 at = m_frame ? m_frame->getPosition() : Vec2();
        const Size f = m_frame ? m_frame->getContentSize() : Size();
        m_watchingImage = Sprite::create("game/text/dangXem.png");
        // The message is placed from the middle of the frame: a frame at (100, 50) sized 150 by
        // 150 gives (100, 120). Without a frame the sums start from zero.
        OnOffMessage::getIns()->onMessageWithLoading(this, kWatchingKey, m_watchingImage,
                                                     Vec2(at.x + f.width / 2 - 75, at.y + f.height / 2 - 5),
                                                     Vec2(5, 7), kWatchingZOrder);
    } else if (!watching && m_watchingImage) {
        OnOffMessage::getIns()->offMessages(kWatchingKey);
        m_watchingImage = nullptr;
    }
}

void LiengDeck::addBetInfo(int64_t amount, bool animate) {
    setBetInfo(m_bet + amount, animate);
}

void LiengDeck::setBetInfo(int64_t value, bool animate) {
    // The size of the change must be taken before m_bet is overwritten. Going from 100 to 500 is a
    // change of 400 and may animate; a change of 2 or less is set at once, as is any change when
    // animate is false.
    const int64_t change = value > m_bet ? value - m_bet : m_bet - value;
    m_bet = value;
    m_betLabel->setEnableAnimation(animate && change > 2);
    m_betLabel->setNumber(value);
}

void LiengDeck::resetBetInfo() {
    setBetInfo(0, false);
}

void LiengDeck::onSetVisibleBet(bool visible) {
    if (visible || m_own) {
        // A fade still running, or one that ended at opacity 0, would keep the bet unseen although
        // it is visible. Both nodes fade on their own, so both are stopped and set back to 255.
        m_betPlate->stopAllActions();
        m_betLabel->stopAllActions();
        m_betPlate->setOpacity(255);
        m_betLabel->setOpacity(255);
        m_betPlate->setVisible(true);
        m_betLabel->setVisible(true);
        return;
    }
    // Reached only for other players' seats, since the own bet stays shown even when visible is
    // false.
    m_betPlate->runAction(FadeOut::create(kFadeSeconds));
    m_betLabel->runAction(FadeOut::create(kFadeSeconds));
}

Vec2 LiengDeck::getCenterPointProfile() const {
    const float half = m_profile->getContentSize().width / 2;
    const bool left = !m_own && (m_location == 1 || m_location == 2);
    // The point lies half a profile width to the right, or to the left for other players at
    // locations 1 and 2. With the profile at x 200 and 100 wide, that is 250 or 150 before the
    // change to world coordinates.
    const Vec2 at = m_profile->getPosition() + Vec2(left ? -half : half, 0);
    return convertToWorldSpace(at);
}

void LiengDeck::openAllCards(char unused) {
    (void)unused;
    for (const auto& card : m_cards) card->setCardStatus(true);
}

void LiengDeck::addCard(LiengCard* card) {
    if (!card) return;
    // The slot is asked for before the card joins m_cards, and a higher slot is drawn on top.
    const int index = nextCardPos();
    addChild(card, kCardZOrder + index);
    m_cards.emplace_back(card);
}

void LiengDeck::removeCards() {
    // The cards are also children of the deck, so clearing the list alone would leave them on the
    // screen.
    for (const auto& card : m_cards) card->removeFromParent();
    m_cards.clear();
}

void LiengDeck::onReady(bool ready) {
    (void)ready;
    m_betPlate->setVisible(true);
    m_betLabel->setVisible(true);
}

void LiengDeck::notiEndGame() {
    // The fold or follow image stays up here; reload or hidePlayerState takes it away.
    m_holdImage->setVisible(false);
    m_loseOverlay->setVisible(false);
}

void LiengDeck::reload() {
    m_profile->removeWin();
    removeCards();
    m_holdImage->setVisible(false);
    m_stateImage->setVisible(false);
    m_loseOverlay->setVisible(false);
    // Animation is switched off first so that the number drops to 0 at once instead of counting
    // down.
    m_betLabel->setEnableAnimation(false);
    m_bet = 0;
    m_betLabel->setNumber(0);
}

void LiengDeck::showResult(const LiengResult* result) {
    if (!result) return;
    // Only a winner with a hand kind other than 0 gets the picture of the hand: kind 3 loads
    // game/lieng/hold_3.png. Every other result shows just the win or lose mark.
    if (result->winner && result->handKind != 0)
        setHoldCardsSprite(("game/lieng/hold_" + std::to_string(result->handKind) + ".png").c_str(), true);
    setWinLostSprite(result->winner, true);
}

void LiengDeck::pop(Node* image) {
    // The scale is read before it is squashed to 0.1, because the steps are multiples of it.
    // Starting from 1, the height goes 0.1, 1.2, 0.8, 1.1 and back to 1 in half a second.
    const float sy = image->getScaleY();
    image->stopAllActions();
    image->setScaleY(0.1f);
    image->runAction(Sequence::create(ScaleTo::create(0.25f, image->getScaleX(), sy * 1.2f),
                                      ScaleTo::create(0.1f, image->getScaleX(), sy * 0.8f),
                                      ScaleTo::create(0.1f, image->getScaleX(), sy * 1.1f),
                                      ScaleTo::create(0.05f, image->getScaleX(), sy)));
}

void LiengDeck::setPlayerStateSprite(const char* image, bool animate) {
    m_stateImage->setDisplayFrame(image);
    m_stateImage->setVisible(true);
    if (animate) pop(m_stateImage);
}

void LiengDeck::setHoldCardsSprite(const char* image, bool animate) {
    m_holdImage->setDisplayFrame(image);
    m_holdImage->setVisible(true);
    if (animate) pop(m_holdImage);
    // The picture of the hand replaces the bet, which stays hidden until onReady or
    // onSetVisibleBet shows it again.
    m_betPlate->setVisible(false);
    m_betLabel->setVisible(false);
}

void LiengDeck::setWinLostSprite(bool win, bool show) {
    if (show) m_profile->setWin(win, 1);
}

void LiengDeck::setPlayerState(int type) {
    if (type == 1) {
        setPlayerStateSprite(kFoldImage, true);
        SoundManager::playGetCard();
    } else if (type == 2) {
        setPlayerStateSprite(kFollowImage, true);
        SoundManager::playArrangeCard();
    } else {
        // Any type but fold and follow, a raise (3) included, takes the old image away and shows
        // none.
        hidePlayerState();
        SoundManager::playArrangeCard();
    }
}

void LiengDeck::hidePlayerState() {
    m_stateImage->setVisible(false);
}

void LiengDeck::onViewProfile(Ref* sender) {
    (void)sender;
    Scene* running = Director::getInstance()->getRunningScene();
    // A seat without a player opens no profile, so a click after reset does nothing.
    if (!running || !m_hasPlayer) return;
    ProfileView* card = ProfileView::create(true);
    if (!card) return;
    running->addChild(card, 1000);
    card->setData(m_player.displayName, m_player.avatarId, m_player.avatarUrl, m_player.gold,
                  m_player.userId);
    // True only when the seat belongs to the user running the game.
    card->showGameProfile(m_player.userId == UserVO::userId);
    card->showProfile(true, false);
}
