/*
 * Draws one seat of the table: its profile, bet plate, banker and chicken icons, cards, result
 * effects and side-bet buttons. initData builds the lasting nodes once, and the later calls mostly
 * move, show or hide them, so it must run before those calls; refreshBtn brings them back to the
 * start of a hand. The side bet is a small state machine: a status and a level are stored,
 * updateBetExtra lays the buttons out from them, and showBetExtraView then decides what is
 * visible. Taps go to the controller, whose player record this seat shares, so gold changed here
 * changes there too.
 */
#include "games/bacay/BaCayDeck.h"

#include <algorithm>
#include <cstdio>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/bacay/BaCayBonusNum.h"
#include "games/bacay/BaCayBtn.h"
#include "games/bacay/BaCayCard.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/BaCayEffect.h"
#include "games/bacay/BaCayGameView.h"
#include "games/bacay/BaCayOppDeck.h"
#include "games/bacay/BaCayOwnerDeck.h"
#include "games/table/GameProfile.h"
#include "games/table/st_PlayerFull.h"
#include "ui/CommonTip.h"
#include "ui/StringUtil.h"

using namespace eng;

BaCayDeck* BaCayDeck::create(bool ownSeat, BaCayController* controller) {
    if (ownSeat) return BaCayOwnerDeck::create(controller);
    return BaCayOppDeck::create(controller);
}

bool BaCayDeck::initData() {
    // The profile comes first because its size places the bet plate and the icons hang from it.
    initWithProfile(Color4B(123, 123, 123, 0), Vec2(0.5f, 0.5f),
                    static_cast<SEL_MenuHandler>(&BaCayDeck::showProfile));
    const Size size = m_profile->getContentSize();

    m_betSprite = Sprite::create("game/bacay/traceMoney_thangThua.png");
    m_betSprite->setAnchorPoint(Vec2(0, 1));
    m_betSprite->setPosition(size.width, size.height + 100);
    // The text is only a filler until showBet sets the amount; the plate is hidden by refreshBtn
    // below.
    m_betLabel = Label::create("300$", "fonts/UTMNeoSansIntelBold.ttf", 20);
    const Size bet = m_betSprite->getContentSize();
    m_betLabel->setPosition(bet.width / 2, bet.height / 2);
    m_betSprite->addChild(m_betLabel);
    addChild(m_betSprite, 105);

    m_bankerIcon = Sprite::create("game/bacay/icon_chuong.png");
    m_profile->addChild(m_bankerIcon, 100);
    m_chickenIcon = Sprite::create("game/bacay/iconGa.png");
    m_profile->addChild(m_chickenIcon, 100);
    initBetExtra();
    // Must follow initBetExtra, since it resets the side-bet buttons created there.
    refreshBtn();
    return true;
}

void BaCayDeck::showProfile(Ref*) {
    // The record is the controller's.
    if (!m_player || !BaCayGameView::liveController(this, m_controller)) return;
    showProfilePopup(m_player->userId == UserVO::userId);
}

void BaCayDeck::setViewer(bool watching) {
    m_watching = watching;
    m_profile->fade(watching);
    if (m_own) showWatchingCaption(watching, Vec2(0, 0), Vec2(0, -80));
}

void BaCayDeck::setIsDealer(bool dealer) {
    m_bankerIcon->setVisible(dealer);
    m_profile->setBgDealer(dealer);
}

// The icon itself holds the answer, so refreshBtn also resets it by hiding the icon.
bool BaCayDeck::isDealerShown() const {
    return m_bankerIcon->isVisible();
}

void BaCayDeck::joinChicken() {
    m_chickenIcon->setVisible(true);
}

bool BaCayDeck::isChickenShown() const {
    return m_chickenIcon->isVisible();
}

void BaCayDeck::showBet(int64_t bet) {
    m_bet = bet;
    m_betLabel->setString(StringUtil::formatMoneyNumber(bet));
    m_betSprite->setVisible(true);
}

bool BaCayDeck::isBetShown() const {
    return m_betSprite->isVisible();
}

void BaCayDeck::setLocationIndex(int index) {
    m_location = index;
    reloadGui(index);
}

// Locations 4 and 5 carry their bet on the left, the others on the right. The anchor flips with
// the side so that the plate grows away from the seat: its right edge stands at -25 for location
// 4, its left edge at the seat's width for location 1.
void BaCayDeck::reloadGui(int index) {
    const Size size = getContentSize();
    const bool right = index == 4 || index == 5;
    m_betSprite->setAnchorPoint(right ? Vec2(1, 1) : Vec2(0, 1));
    m_betSprite->setPosition(right ? -25 : size.width, size.height + 20);
    const float x = right ? 140 : -20;
    m_bankerIcon->setPosition(x, size.height / 2 - 25);
    m_chickenIcon->setPosition(x, size.height / 2 + 25);
}

// Lays cards out in rows 30 apart across and 40 apart upwards: indexes 0 to 2 in the top row, 3 to
// 7 in the middle, the rest at the bottom. A three-card hand uses only the top row, at x offsets
// -2, 28 and 58 and y 80. Index 4 gives column 1, row 1, so at location 4 it lands at (-82, 40).
Vec2 BaCayDeck::getLocationByIndex(int i) const {
    const Vec2 start =
        (m_location == 4 || m_location == 5) ? Vec2(-110, 0) : Vec2(getContentSize().width + 60, 0);
    int c = i;
    int r = 2;
    if (i >= 3 && i < 8) {
        c = i - 3;
        r = 1;
    } else if (i >= 8) {
        c = i - 8;
        r = 0;
    }
    return Vec2(start.x + 30 * static_cast<float>(c) - 2, start.y + 40 * static_cast<float>(r));
}

void BaCayDeck::addCard(BaCayCard* card) {
    // The depth uses the count before the card is stored: 110, 111, 112, so each later card lies
    // over the one before.
    addChild(card, 110 + static_cast<int>(m_cards.size()));
    m_cards.push_back(card);
}

// Gives the place of the card added last, not of one still to come, so addCard must run first. The
// result is in world coordinates, 20 below the card's slot.
Vec2 BaCayDeck::nextCardPos() const {
    const Vec2 local = getLocationByIndex(static_cast<int>(m_cards.size()) - 1);
    const Vec2 world = convertToWorldSpace(local);
    return Vec2(world.x, world.y - 20);
}

// The full list is kept even when there are fewer card nodes, because isSap judges these values
// and not the nodes.
void BaCayDeck::setCardValue(const std::vector<int>& ids) {
    m_values = ids;
    for (size_t i = 0; i < ids.size() && i < m_cards.size(); ++i) m_cards[i]->setId(ids[i]);
}

void BaCayDeck::showCard() {
    for (BaCayCard* card : m_cards) {
        card->setVisible(true);
        card->setCardStatus(true);
        card->openCard();
    }
}

// Hides the cards, whatever the name suggests, but keeps them and their ids; showCard brings them
// back.
void BaCayDeck::visibleAllCard() {
    for (BaCayCard* card : m_cards) card->setVisible(false);
}

std::vector<int> BaCayDeck::getnCards() const {
    std::vector<int> ids;
    for (const BaCayCard* card : m_cards) ids.push_back(card->getId());
    return ids;
}

// True for three cards from the same group of four ids: 20, 21 and 23 all shift to 5, while 24
// shifts to 6 and fails. The range check matters for face-down cards: three of 55 would all shift
// to 13 and count as a match.
bool BaCayDeck::isSap() const {
    if (m_values.size() != 3) return false;
    for (int id : m_values)
        if (id < 0 || id > 51 || id >> 2 != m_values[0] >> 2) return false;
    return true;
}

void BaCayDeck::removeAllCards() {
    for (BaCayCard* card : m_cards) card->removeFromParent();
    // The pointers go together with the nodes, or later calls would use cards already removed.
    m_cards.clear();
    m_values.clear();
}

// Resets the seat's marks, bet and side bet for a new hand. Cards are not touched; removeAllCards
// clears those.
void BaCayDeck::refreshBtn() {
    placeAccept();
    m_chickenIcon->setVisible(false);
    m_betSprite->setVisible(false);
    m_bankerIcon->setVisible(false);
    m_bet = 0;
    refreshBetExtra();
}

void BaCayDeck::addMoneyFx(int64_t amount) {
    // A number still floating is replaced, so two amounts do not overlap.
    removeChildByTag(kMoneyFxTag);
    BaCayBonusNum* number = BaCayBonusNum::createBonusNum(amount);
    const Size size = getContentSize();
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setPosition(size.width / 2, size.height + 15);
    addChild(number, 10002, kMoneyFxTag);
    removeLater(number, 2);
}

// Shows and books a change, each part by its own switch. Without updateRecord only the displayed
// figure moves, for callers whose record is kept elsewhere.
void BaCayDeck::updateGold(int64_t delta, bool updateRecord, bool showTip, bool refresh) {
    if (!m_player) return;
    // The display is worked out before the record changes. With 1000 gold and a delta of 200 it
    // shows 1200; the other way round the delta would count twice and show 1400.
    if (refresh) m_profile->setChip(m_player->gold + delta, true, 0);
    if (updateRecord) m_player->gold += delta;
    if (showTip && delta != 0)
        CommonTip::showMoneyTip(
            delta, convertToWorldSpace(Vec2(getContentSize().width / 2, getContentSize().height / 2)), 0,
            10000);
}

// Takes two amounts because the figure shown and the gold added can differ: with netWin 400 and
// goldIncrease 500, 400 floats over the seat and 500 is booked. A netWin of 0 skips the picture
// but still shows the number and books the increase.
void BaCayDeck::chickenWin(int64_t netWin, int64_t goldIncrease) {
    // showEndGame uses the same tag, so whichever effect comes later replaces the other.
    removeChildByTag(kOverlayTag);
    if (netWin != 0) {
        const Size size = getContentSize();
        Node* overlay = Node::create();
        overlay->setContentSize(size);
        overlay->setPosition(m_profile->getPositionX() - size.width / 2 + 9,
                             m_profile->getPositionY() - size.height / 2 + 8);
        Sprite* win = Sprite::create("game/bacay/win_chicken.png");
        win->setPosition(size.width / 2, -65);
        overlay->addChild(win);
        addChild(overlay, 998, kOverlayTag);
        BaCayEffect::effectWinSpr(win, overlay);
        removeLater(overlay, 2);
    }
    addMoneyFx(netWin);
    updateGold(goldIncrease, true, false, true);
}

void BaCayDeck::showEndGame(int points, bool won) {
    removeChildByTag(kResultBadgeTag);
    removeChildByTag(kOverlayTag);
    std::string badge;
    const bool sap = isSap();
    // Ten points take precedence over three alike. Other hands build the picture's name from
    // result and points: 7 points give plus_7 when won and lose_7 when lost.
    if (points == 10) {
        badge = "game/bacay/10.png";
    } else if (sap) {
        badge = "game/lieng/hold_1.png";
    } else {
        char name[80];
        std::snprintf(name, sizeof name, "game/text/countdownnum/number/%s_%d.png", won ? "plus" : "lose",
                      points);
        badge = name;
    }
    const Size size = getContentSize();
    Sprite* sprite = Sprite::create(badge);
    sprite->setPosition(size.width / 2, size.height / 2);
    addChild(sprite, 999, kResultBadgeTag);
    if (points == 10 || sap) {
        // The glow is a child behind the badge and turns 90 degrees each half second, a full turn
        // in two. It repeats until the badge is removed and takes it along.
        Sprite* glow = Sprite::create("game/profile/win1.png");
        const Size s = sprite->getContentSize();
        glow->setPosition(s.width / 2, s.height / 2);
        sprite->addChild(glow, -1);
        glow->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    }
    removeLater(sprite, 6);

    Node* overlay = Node::create();
    overlay->setContentSize(Size(134, 134));
    // 67 is half the overlay's side of 134, which centres it on the profile's position.
    overlay->setPosition(m_profile->getPositionX() - 67, m_profile->getPositionY() - 67);
    Sprite* mark = Sprite::create(won ? "game/bacay/win.png" : "game/profile/bg_avathua.png");
    mark->setPosition(won ? Vec2(size.width / 2, 35) : Vec2(67 - 2, 67 - 2));
    overlay->addChild(mark, won ? 1000 : 990);
    addChild(overlay, 998, kOverlayTag);
    if (won)
        BaCayEffect::effectWinSpr(mark, overlay);
    else
        BaCayEffect::effectLostSpr(mark, overlay);
    removeLater(overlay, 2);
}

// Badges 1 and 2 count as a loss, other values as a win. Only 2 and 3 add a picture, so 1 is a
// plain loss. An older picture is removed even when no new one follows.
void BaCayDeck::showEndGameChuong(int points, int badge) {
    showEndGame(points, badge != 1 && badge != 2);
    removeChildByTag(kBankerBadgeTag);
    const char* picture = badge == 2   ? "game/bacay/phatluong.png"
                          : badge == 3 ? "game/bacay/langsangtien.png"
                                       : nullptr;
    if (!picture) return;
    Sprite* sprite = Sprite::create(picture);
    // At location 1 the picture extends to the right of its point and at location 4 to the left;
    // elsewhere it is centred.
    sprite->setAnchorPoint(m_location == 1 ? Vec2(0, 0) : m_location == 4 ? Vec2(1, 0.5f) : Vec2(0.5f, 0.5f));
    sprite->setPosition(getContentSize().width / 2, -40);
    addChild(sprite, 99999, kBankerBadgeTag);
    removeLater(sprite, 2);
}

void BaCayDeck::setOfferCeiling(float y) {
    m_offerCeiling = y;
    placeAccept();
}

void BaCayDeck::placeAccept() {
    // Nothing to place until initBetExtra has made the button.
    if (!m_accept) return;
    const Size size = getContentSize();
    float top = size.height + 60;
    if (m_offerCeiling > 0) {
        // At 16:9 the top seats have no room above them under the table bar: the offer comes down
        // as far as its caption needs, or it is drawn under the bar or past the window's edge.
        const float caption = m_acceptCaption ? 5 + m_acceptCaption->getContentSize().height : 0;
        const float bottom =
            m_betMenu ? m_betMenu->convertToWorldSpace(Vec2(0, 0)).y : convertToWorldSpace(Vec2(0, 0)).y;
        // The ceiling and the menu's origin are world heights, so their difference is a height
        // within the menu. For a seat 120 high the usual top is 180; with a ceiling of 600, a
        // caption of 35 and the origin at 420 the limit is 145, and 145 wins. A ceiling of 0 or
        // less means no limit.
        top = std::min(top, m_offerCeiling - caption - bottom);
    }
    m_accept->setAnchorPoint(Vec2(0, 1));
    m_accept->setPosition(size.width / 2, top);
}

void BaCayDeck::initBetExtra() {
    const Size size = getContentSize();
    m_betMenu = Menu::create();
    m_betMenu->setTouchPriority(kSideBetMenuPriority);
    m_betMenu->setPosition(0, 0);
    for (int level = 0; level < 2; ++level) {
        BaCayBtn* button = BaCayBtn::create("game/bacay/btnBienNormal.png", "game/bacay/btnBienSelected.png",
                                            "game/bacay/btnBienSelected.png", this,
                                            static_cast<SEL_MenuHandler>(&BaCayDeck::onBetExtraClicked));
        button->responseImage = "game/bacay/btnBienResponse.png";
        // onBetExtraClicked reads the level back from this tag.
        button->setTag(level);
        // The buttons stand at the seat's two edges: each area reaches half way, no further.
        button->setMaxTouchWidth(size.width);
        m_betMenu->addChild(button);
        m_levels[level] = button;
    }
    MenuItemSprite* accept =
        MenuItemImage::create("game/bacay/button_ok.png", "game/bacay/button_ok.png", this,
                              static_cast<SEL_MenuHandler>(&BaCayDeck::onAcceptBetExtraClicked));
    Sprite* plate = Sprite::create("game/bacay/bg_danhbiennhanh.png");
    plate->setAnchorPoint(Vec2(1, 0.5f));
    plate->setPosition(0, accept->getContentSize().height / 2);
    accept->addChild(plate);
    m_acceptLabel = Label::create("100K", "fonts/UTMNeoSansIntelBold.ttf", 24);
    m_acceptLabel->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(m_acceptLabel);
    Label* text =
        Label::create(ConfigLoader::getInstance()->CFS("t_m28"), "fonts/UTMNeoSansIntelBold.ttf", 24);
    text->setAnchorPoint(Vec2(1, 0));
    text->setPosition(accept->getContentSize().width / 2 + 12, accept->getContentSize().height + 5);
    accept->addChild(text);
    // Kept because placeAccept has to leave room for the caption's height.
    m_acceptCaption = text;
    m_accept = accept;
    m_betMenu->addChild(accept);
    setBetExtraStatus(BE_NONE, -1);
}

// A level without an amount shows 0: a list holding only 500 gives 500 and 0. The list is kept for
// the offer's label and for the result token.
void BaCayDeck::setBetExtraValue(const std::vector<int64_t>& amounts) {
    m_amounts = amounts;
    for (int level = 0; level < 2; ++level)
        m_levels[level]->setBet(level < static_cast<int>(amounts.size()) ? amounts[static_cast<size_t>(level)]
                                                                         : 0);
}

BaCayBtn* BaCayDeck::getLevelButton(int level) const {
    return level == 0 || level == 1 ? m_levels[level] : nullptr;
}

void BaCayDeck::setBetExtraStatus(int status, int level) {
    m_betStatus = status;
    m_betLevel = level;
    updateBetExtra();
}

// Lays out the buttons for the stored status. In the NONE and INVITED states it sets only their
// look and leaves visibility alone; making them appear is showBetExtraView's work.
void BaCayDeck::updateBetExtra() {
    const Size size = getContentSize();
    // Both places are set afresh each time, because an agreed bet moves its button.
    m_levels[0]->setPosition(0, size.height / 2 - 40);
    m_levels[1]->setPosition(size.width, size.height / 2 - 40);
    // Any level but 1, including the -1 of no choice, counts as the first button.
    const int chosen = m_betLevel == 1 ? 1 : 0;
    switch (m_betStatus) {
        case BE_NONE:
        case BE_INVITED:
            for (int l = 0; l < 2; ++l) {
                m_levels[l]->setEnabled(true);
                m_levels[l]->setStatus(m_betStatus == BE_INVITED && l == chosen ? 1 : 0);
            }
            break;
        case BE_INVITING:
            // While this seat's invitation waits for an answer, the accept button with the amount
            // stands in for the level buttons.
            for (BaCayBtn* b : m_levels) {
                b->setEnabled(false);
                b->setVisible(false);
                b->setStatus(2);
            }
            if (m_betLevel >= 0 && m_betLevel < static_cast<int>(m_amounts.size()))
                m_acceptLabel->setString(
                    StringUtil::formatMoneyNumber(m_amounts[static_cast<size_t>(m_betLevel)], 3));
            break;
        case BE_AGREED: {
            BaCayBtn* b = m_levels[chosen];
            const float half = b->getContentSize().width / 2;
            // The agreed button moves outwards on its own side. With a width of 160, half is 80:
            // level 0 goes to x -30 and level 1 to 30 beyond the seat's width.
            b->setPosition(chosen == 0 ? 50 - half : size.width + half - 50, size.height / 2 - 40);
            b->setVisible(true);
            m_levels[1 - chosen]->setVisible(false);
            for (BaCayBtn* each : m_levels) {
                each->setEnabled(false);
                each->setStatus(3);
            }
            break;
        }
        default:
            break;
    }
    m_accept->setVisible(m_betStatus == BE_INVITING);
    m_accept->setEnabled(m_betStatus == BE_INVITING);
}

void BaCayDeck::showBetExtraView() {
    // Must come first: for an incoming invitation it hides both level buttons, and the code below
    // then shows the chosen one again, so a tap on that button can accept as well.
    updateBetExtra();
    const int chosen = m_betLevel == 1 ? 1 : 0;
    switch (m_betStatus) {
        case BE_NONE:
        case BE_INVITED:
            for (BaCayBtn* b : m_levels) {
                b->setVisible(true);
                b->setEnabled(true);
            }
            break;
        case BE_INVITING:
            m_levels[chosen]->setVisible(true);
            m_levels[chosen]->setEnabled(true);
            m_levels[1 - chosen]->setVisible(false);
            break;
        case BE_AGREED:
            m_levels[chosen]->setVisible(true);
            m_levels[1 - chosen]->setVisible(false);
            break;
        default:
            // A side bet closed by changeSttNotAccept ends up here, so showing the view does not
            // bring its buttons back.
            for (BaCayBtn* b : m_levels) {
                b->setVisible(false);
                b->setEnabled(false);
            }
            break;
    }
}

void BaCayDeck::hideBetExtraView() {
    // An agreed bet stays in sight until its result is shown.
    if (m_betStatus == BE_AGREED) return;
    for (BaCayBtn* b : m_levels) {
        b->setVisible(false);
        b->setEnabled(false);
    }
}

// Ends the chance of a side bet at this seat unless one is already agreed. The closed status lasts
// until setBetExtraStatus or refreshBetExtra sets another.
void BaCayDeck::changeSttNotAccept() {
    if (m_betStatus == BE_AGREED) return;
    m_betStatus = BE_CLOSED;
    for (BaCayBtn* b : m_levels) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    m_accept->setVisible(false);
    m_accept->setEnabled(false);
}

void BaCayDeck::refreshBetExtra() {
    setBetExtraStatus(BE_NONE, -1);
    // The NONE status leaves visibility as it was, so the buttons are hidden separately.
    for (BaCayBtn* b : m_levels) b->setVisible(false);
}

void BaCayDeck::onBetExtraClicked(Ref* sender) {
    auto* button = static_cast<Node*>(sender);
    BaCayController* controller = BaCayGameView::liveController(this, m_controller);
    // Without a live controller or a player the tap is dropped before the status changes.
    if (!controller || !m_player) return;
    const int level = button->getTag();
    // With an invitation open from this seat, a tap on a level accepts it instead of sending one
    // back.
    if (m_betStatus == BE_INVITING) {
        controller->sendResponseInviteBetExtra(m_player->chair, true);
        return;
    }
    // The choice is marked at once, without waiting for the server's answer.
    setBetExtraStatus(BE_INVITED, level);
    showBetExtraView();
    controller->sendInviteBetExtra(m_player->chair, level);
}

void BaCayDeck::onAcceptBetExtraClicked(Ref*) {
    BaCayController* controller = BaCayGameView::liveController(this, m_controller);
    if (m_betStatus == BE_INVITING && controller && m_player)
        controller->sendResponseInviteBetExtra(m_player->chair, true);
}

// Settles the side bet on screen. A negative amount sends the token from this seat's button to the
// own seat; zero or more sends it from the own seat to this one. The record is left alone: with
// shown -500 and goldChange 0, -500 floats while the chip shows the recorded gold.
void BaCayDeck::showBetExtraResult(int64_t shown, int64_t goldChange, const Vec2& ownSeatPosition) {
    if (m_betLevel >= 0 && m_betLevel < static_cast<int>(m_amounts.size())) {
        Sprite* token = Sprite::create("game/bacay/btnBienSelected.png");
        Label* amount =
            Label::create(StringUtil::formatMoneyNumber(m_amounts[static_cast<size_t>(m_betLevel)], 3),
                          "fonts/UTMNeoSansIntelBold.ttf", 20);
        amount->setPosition(token->getContentSize().width / 2, token->getContentSize().height / 2);
        token->addChild(amount);
        // The own seat's position comes in world coordinates, while the token moves inside this
        // node.
        const Vec2 mine = convertToNodeSpace(ownSeatPosition);
        const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
        const Vec2 from = shown < 0 ? m_levels[m_betLevel == 1 ? 1 : 0]->getPosition() : mine;
        const Vec2 to = shown < 0 ? mine : centre;
        token->setPosition(from);
        addChild(token, 9999);
        token->runAction(
            Sequence::create(EaseSineInOut::create(MoveTo::create(0.4f, to)), RemoveSelf::create(), nullptr));
    }
    // Only now, since the token above needs the level and the button's position, and this resets
    // the level to -1.
    refreshBetExtra();
    addMoneyFx(shown);
    updateGold(goldChange, false, false, true);
}
