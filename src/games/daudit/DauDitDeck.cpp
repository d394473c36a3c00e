/*
 * Draws one seat: its marks and labels, its row of numbers and the result of a hand. A row comes
 * in through setNumberValue, which resets the seat, followed by the total, outcome, money and
 * position lists, and then showCard draws them. The place set by setLocation, 0 for the own seat
 * and 1 to 6 for the others, steers where tiles, pictures and money numbers go. Score, outcome and
 * money number are found again by their tags, while lasting tiles are held in two vectors until
 * reload.
 */
#include "games/daudit/DauDitDeck.h"

#include <algorithm>

#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/sprites/Sprite.h"
#include "games/daudit/DauDitBonusNum.h"
#include "games/daudit/DauDitEffect.h"
#include "games/daudit/DauDitGameView.h"
#include "games/daudit/DauDitNumber.h"
#include "games/daudit/DauDitOppDeck.h"
#include "games/daudit/DauDitOwnerDeck.h"
#include "games/table/GameProfile.h"
#include "games/table/st_PlayerFull.h"
#include "ui/CommonEffect.h"

using namespace eng;

DauDitDeck* DauDitDeck::create(bool own, DauDitController* controller) {
    if (own) return DauDitOwnerDeck::create(controller);
    return DauDitOppDeck::create(controller);
}

bool DauDitDeck::initData(bool own, DauDitController* controller) {
    m_own = own;
    m_controller = controller;
    if (!initWithProfile(Color4B(0, 0, 0, 0), Vec2(0.5f, 0.5f),
                         static_cast<SEL_MenuHandler>(&DauDitDeck::showProfile)))
        return false;
    const Size size = m_profile->getContentSize();

    m_banker = Sprite::create("game/bacay/icon_chuong.png");
    m_banker->setPosition(size.width - 5, size.height / 2);
    m_banker->setVisible(false);
    // Drawn above the outcome (1000) and the score (1001), so a result does not cover the banker
    // mark.
    addChild(m_banker, 1002);
    m_stakeFrame = Sprite::create("game/bacay/Khung-dat-tien.png");
    m_stakeFrame->setOpacity(0);
    m_stakeFrame->setVisible(false);
    addChild(m_stakeFrame, 1);
    m_dangNan = Sprite::create("game/daudit/text_dangnan.png");
    m_dangNan->setVisible(false);
    addChild(m_dangNan, 1);
    m_money = Sprite::create("game/daudit/moneymychair.png");
    m_money->setOpacity(0);
    addChild(m_money, 1);
    // Must follow the creation of the stake frame, the label and the money sprite, since it
    // positions all three. A seat that is not the own one starts at place 1.
    setLocation(own ? 0 : 1);
    return true;
}

void DauDitDeck::showProfile(Ref*) {
    // An empty seat, or one without a live controller, opens no popup.
    if (!m_player || !DauDitGameView::liveController(this, m_controller)) return;
    showProfilePopup(m_player->userId == UserVO::userId);
}

// The own seat stays at 0 whatever is passed; for the others the index is clamped, so 0 becomes 1
// and 9 becomes 6. Places 1 to 3 carry their labels to the right of the seat, places 4 to 6 to the
// left.
void DauDitDeck::setLocation(int index) {
    m_location = m_own ? 0 : std::clamp(index, 1, 6);
    const Size s = getContentSize();
    const float w = s.width, h = s.height;
    if (m_location == 0) {
        m_stakeFrame->setAnchorPoint(Vec2(0, 1));
        m_stakeFrame->setPosition(w + 10, h + 25);
        m_dangNan->setAnchorPoint(Vec2(0, 0));
        m_dangNan->setPosition(w + 85, 0);
        m_dangNan->setOpacity(255);
        m_money->setAnchorPoint(Vec2(0, 0.5f));
        m_money->setPosition(w + 35, 10);
        m_money->setScale(1);
    } else if (m_location <= 3) {
        m_stakeFrame->setAnchorPoint(Vec2(0, 1));
        m_stakeFrame->setPosition(w + 10, h + 25);
        m_dangNan->setAnchorPoint(Vec2(0, 0));
        m_dangNan->setPosition(w + 50, 0);
        m_money->setAnchorPoint(Vec2(0, 1));
        m_money->setPosition(w + 52, 5);
        m_money->setScale(0.5f);
    } else {
        m_stakeFrame->setAnchorPoint(Vec2(1, 1));
        m_stakeFrame->setPosition(-25, h + 25);
        m_dangNan->setAnchorPoint(Vec2(1, 0));
        m_dangNan->setPosition(-50, 0);
        m_money->setAnchorPoint(Vec2(1, 1));
        m_money->setPosition(-52, m_location == 4 ? 0 : 2);
        m_money->setScale(0.5f);
    }
}

// The total, outcome and money won are not reset here and keep their old values until they are set
// again.
void DauDitDeck::setNumberValue(const std::vector<int>& row) {
    m_numbers = row;
    reload();
}

// The returned list wins over the other one, and the order of the not-returned list matters. With
// returned {1} and not returned {3, -1, 4}, position 1 gives 1 and position 3 gives 0, but
// position 4 gives -1 because the -1 entry is met first. Two empty lists give 2 for each position.
int DauDitDeck::isReturnNum(int position) const {
    if (std::find(m_returned.begin(), m_returned.end(), position) != m_returned.end()) return 1;
    for (int p : m_notReturned) {
        if (p == -1) return -1;
        if (p == position) return 0;
    }
    return 2;
}

void DauDitDeck::placeTiles(bool timed) {
    // The result and the money number are placed by the seat's size, so it is brought in line with
    // the profile before they are drawn.
    setContentSize(m_profile->getContentSize());
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        const float x = static_cast<float>(i);
        DauDitNumber* digit = DauDitNumber::create(m_numbers[i], DauDitNumber::ROW_DIGIT);
        DauDitNumber* result = DauDitNumber::create(m_numbers[i], isReturnNum(static_cast<int>(i)));
        digit->openCard();
        result->openCard();
        m_profile->addChild(digit);
        m_profile->addChild(result);
        // For the third number (i = 2) the own seat puts the digit at x 320 and the result tile at
        // x 290; a seat at places 1 to 3 puts them at 240 and 250.
        if (m_location == 0) {
            digit->setPosition(280 + 20 * x, 62);
            result->setPosition(190 + 50 * x, 120);
        } else {
            const bool left = m_location <= 3;
            digit->setPosition((left ? 200 : -150) + 20 * x, 55);
            // Another seat's digit is created but left fully transparent, so only its smaller
            // result tile is seen.
            digit->setOpacity(0);
            result->setScale(0.7f);
            result->setPosition((left ? 190 : -170) + 30 * x, 45);
        }
        // Digits are held here for reload to remove. A timed result tile is not held, as
        // removeLater already takes care of it.
        m_rowTiles.emplace_back(digit);
        if (timed)
            removeLater(result, kResultSeconds);
        else
            m_resultTiles.emplace_back(result);
    }
}

void DauDitDeck::showCard() {
    placeTiles(true);
    visibleTextNanFalse();
    showEndGame(m_total, m_outcome);
}

// Opens the row without a result. Right after setNumberValue the position lists are empty, so the
// result tiles get style 2, and they stay until the next reload.
void DauDitDeck::ClickshowCard() {
    placeTiles(false);
}

void DauDitDeck::restoreRow(const st_DauDitDeckInfo& deck) {
    if (deck.opened) {
        setNumberValue(deck.numbers);
        ClickshowCard();
    } else {
        setopacityDangnan();
    }
}

// The row's numbers must already be set, since setting them afterwards would clear the two
// position lists. The index must be valid in all four lists of the results.
void DauDitDeck::showResult(const st_DauDitRowResults& results, size_t index) {
    setToTalNumber(results.totals[index]);
    setWinLost(results.outcomes[index]);
    setReturnNum(results.returned[index]);
    setNotReturnNum(results.notReturned[index]);
    showCard();
}

void DauDitDeck::showEndGame(int total, int outcome) {
    const Size s = getContentSize();
    DauDitBonusNum* score = DauDitBonusNum::createScore(total);
    score->setAnchorPoint(Vec2(0.5f, 0.5f));
    score->setPosition(s.width / 2, s.height / 2);
    addChild(score, 1001, kScoreTag);
    removeLater(score, kResultSeconds);
    const char* image = outcome == WIN    ? "game/bacay/win.png"
                        : outcome == TIE  ? "game/daudit/hoa.png"
                        : outcome == LOSS ? "game/bacay/thua.png"
                                          : nullptr;
    // An outcome outside the three, such as the initial -1, shows the score alone.
    if (!image) return;
    // The holder takes the profile's anchor and position and carries the picture and any shade, so
    // reload can drop them together by one tag.
    Node* holder = Node::create();
    holder->setContentSize(Size(134, 134));
    holder->setAnchorPoint(m_profile->getAnchorPoint());
    holder->setPosition(m_profile->getPosition());
    addChild(holder, 1000, kOutcomeTag);
    Sprite* picture = Sprite::create(image);
    if (m_location == 0)
        picture->setPosition(s.width / 2 + 230, 15);
    else if (m_location <= 3)
        picture->setPosition(s.width / 2 + 185, -15);
    else
        picture->setPosition(s.width / 2 - 170, -16);
    holder->addChild(picture);
    if (outcome == WIN) {
        SoundManager::playU();
        DauDitEffect::effectWinSpr(holder, picture);
        // The halo lives and goes with the score number.
        Sprite* halo = Sprite::create("game/profile/win1.png");
        halo->setPosition(score->getContentSize().width / 2, score->getContentSize().height / 2);
        halo->setTag(kHaloTag);
        halo->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
        score->addChild(halo, -1);
        // The callback runs a second later, when the seat may be gone or m_moneyWin changed. So
        // the amount is copied now and the seat is held weakly and checked before use.
        const int64_t money = m_moneyWin;
        WeakRef<DauDitDeck> self(this);
        runAction(Sequence::create(
            DelayTime::create(1), CallFunc::create([self, money] {
                if (DauDitDeck* seat = self.get()) {
                    SoundManager::playGetChip();
                    const Vec2 at = seat->convertToWorldSpace(
                        Vec2(seat->getContentSize().width / 2, seat->getContentSize().height / 2));
                    CommonEffect::createFlyCoinEffect(5, Vec2(640, 480), at + Vec2(20, 10), 1, 4, 0.1f);
                    seat->addMoneyFx(money);
                }
            }),
            nullptr));
    } else if (outcome == TIE) {
        SoundManager::playEndGame();
        DauDitEffect::effectWinSpr(holder, picture);
        // Only a tie sets this timer here; a new row removes the holder sooner through reload.
        removeLater(holder, 16);
    } else {
        // Only LOSS gets this far, because other values returned at the missing image. The shade
        // has order -1 and lies under the picture.
        Sprite* shade = Sprite::create("game/profile/bg_avathua.png");
        shade->setPosition(s.width / 2 + 4, s.height / 2 + 4);
        holder->addChild(shade, -1);
        SoundManager::playMom();
        DauDitEffect::effectLostSpr(holder, picture);
    }
}

void DauDitDeck::showBet(int64_t amount) {
    m_bet = amount;
    m_stakeFrame->setVisible(true);
}

void DauDitDeck::addMoneyFx(int64_t amount) {
    // A number still on show is replaced, so two quick changes do not overlap.
    removeChildByTag(kMoneyTag);
    LiengBonusNum* number = DauDitBonusNum::createBonusNum(amount);
    const Size s = getContentSize();
    if (m_location == 0) {
        number->setAnchorPoint(Vec2(1, 0.5f));
        number->setPosition(-5, s.height / 2);
    } else if (m_location == 3 || m_location == 4) {
        number->setAnchorPoint(Vec2(0, 0.5f));
        number->setPosition(s.width + 15, s.height / 2);
    } else {
        const float x = m_location == 6 ? s.width / 2 - 40 : s.width / 2;
        // Gains sit lower than losses: at place 2 an amount of 500 gives y -40, while -500 gives
        // 10. At place 6 a loss gives y 0, and x is shifted 40 to the left.
        const float y = amount > 0 ? -40.0f : (m_location == 2 || m_location == 5) ? 10.0f : 0.0f;
        number->setAnchorPoint(Vec2(0.5f, 1));
        number->setPosition(x, y);
    }
    addChild(number, 10002, kMoneyTag);
    removeLater(number, 2);
}

void DauDitDeck::setIsDealer(bool dealer) {
    m_banker->setVisible(dealer);
}

bool DauDitDeck::isDealerShown() const {
    return m_banker->isVisible();
}

void DauDitDeck::setViewer(bool watching) {
    m_watching = watching;
    m_profile->fade(watching);
    // Ending the watch does not bring the money back; that takes a call to showCardMoney.
    if (watching) m_money->setOpacity(0);
    if (m_own) showWatchingCaption(watching, Vec2(0.5f, 0.5f), Vec2(-170, -40));
}

// Leaves the label visible but transparent, so its opacity must still be raised before it is seen.
void DauDitDeck::visibleTextNanTrue() {
    m_dangNan->setVisible(true);
    m_dangNan->setOpacity(0);
}

// Sets both visibility and opacity, so it works after visibleTextNanFalse as well as after
// visibleTextNanTrue.
void DauDitDeck::setopacityDangnan() {
    m_dangNan->setVisible(true);
    m_dangNan->setOpacity(255);
}

void DauDitDeck::visibleTextNanFalse() {
    m_dangNan->setVisible(false);
}

void DauDitDeck::showCardMoney() {
    m_money->setOpacity(255);
}

void DauDitDeck::hideCardMoney() {
    m_money->setOpacity(0);
}

// Clears what the last row left behind but keeps m_numbers, which setNumberValue has just filled.
// The tiles are children of the profile, so each is detached before the vectors let go of it;
// clearing the vectors alone would leave them on screen. The win halo goes with the score, being
// its child.
void DauDitDeck::reload() {
    for (auto& tile : m_rowTiles) tile->removeFromParent();
    for (auto& tile : m_resultTiles) tile->removeFromParent();
    m_rowTiles.clear();
    m_resultTiles.clear();
    m_returned.clear();
    m_notReturned.clear();
    removeChildByTag(kScoreTag);
    removeChildByTag(kOutcomeTag);
}
