/*
 * Draws one seat of a GS table: the profile with its banker mark, the watching text, and a money
 * picture that carries the row of tiles. init builds these pictures hidden, in the own or the
 * opponent form, and the show methods switch their visibility. For a hand, setSeri puts the
 * numbers into the tiles, openNum reveals them from the left, from the right or all at once, and
 * reset hides them again. m_left and m_right record how far each side has come.
 */
#include "games/gs/GSDeck.h"

#include "com/security/model/UserVO.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "games/gs/GSGameView.h"
#include "games/gs/GSNumber.h"
#include "games/table/GameProfile.h"
#include "games/table/st_PlayerFull.h"
#include "ui/OnOffMessage.h"

using namespace eng;

GSDeck* GSDeck::create(bool own, GSController* controller) {
    return createRef<GSDeck>(own, controller);
}

bool GSDeck::init(bool own, GSController* controller) {
    m_own = own;
    m_controller = controller;
    // Everything below is placed by the profile's size and position, so init cannot go on without
    // it.
    if (!initWithProfile(Color4B(0, 0, 0, 0), Vec2(0.5f, 0),
                         static_cast<SEL_MenuHandler>(&GSDeck::showProfile)))
        return false;
    const Size size = m_profile->getContentSize();
    if (own) m_profile->setScale(1.3f);

    m_banker = Sprite::create("game/bacay/icon_chuong.png");
    m_banker->setPosition(0, 40);
    m_banker->setVisible(false);
    m_profile->addChild(m_banker, 100);
    m_watchingText = Sprite::create("game/text/dangXem.png");
    m_watchingText->setAnchorPoint(Vec2(0.5f, 0));
    m_watchingText->setPosition(size.width / 2, size.height + 20);
    m_watchingText->setVisible(false);
    addChild(m_watchingText, 300);

    const Vec2 p = m_profile->getPosition();
    m_money = Sprite::create("game/daudit/moneymychair.png");
    m_money->setAnchorPoint(Vec2(0, 0));
    m_money->setPosition(p.x + size.width / 2 + 25, p.y - 60);
    m_money->setScale(own ? 0.7f : 0.5f);
    m_money->setVisible(false);
    addChild(m_money, 1);
    const Size m = m_money->getContentSize();
    if (own) {
        Label* label = Label::create("0123456", "fonts/UTMNeoSansIntelBold.ttf", 30);
        label->setColor(Color3B(255, 255, 0));
        label->setPosition(m.width / 4, 3 * m.height / 4);
        m_money->addChild(label);
    } else {
        // Only an opponent's deck has this text; on the own deck m_dangNan stays null, which is
        // why its two accessors test it.
        m_dangNan = Sprite::create("game/daudit/text_dangnan.png");
        m_dangNan->setAnchorPoint(Vec2(0, 0));
        // The text is a sibling of the money picture, not a child, so the height must be scaled by
        // hand: at scale 0.5 a picture 100 high puts it 50 up.
        m_dangNan->setPosition(m_money->getPosition() + Vec2(0, m.height * m_money->getScale()));
        m_dangNan->setVisible(false);
        addChild(m_dangNan, 2);
    }
    for (int k = 0; k < kTiles; ++k) {
        GSNumber* tile = GSNumber::create(GSNumber::kNone);
        tile->setAnchorPoint(Vec2(0, 0));
        tile->setIgnoreAnchorPointForPosition(false);
        // Tiles are children of the money picture and shrink with it: the step of 45 becomes 31.5
        // on the own deck and 22.5 on the others.
        tile->setPosition(static_cast<float>(45 * k), m.height + 5);
        tile->setVisible(false);
        m_money->addChild(tile, 5);
        m_tiles[static_cast<size_t>(k)] = tile;
    }
    return true;
}

void GSDeck::showProfile(Ref*) {
    // An empty seat has no profile to show, and a click may arrive when the controller is no
    // longer live.
    if (!m_player || !GSGameView::liveController(this, m_controller)) return;
    showProfilePopup(false);
}

void GSDeck::setViewer(bool watching) {
    m_watching = watching;
    m_profile->fade(watching);
    m_watchingText->setVisible(watching);
    if (watching && m_own)
        OnOffMessage::getIns()->onMessageWithLoading(m_watchingText, "statusIcon", Vec2(5, 7), 0);
}

void GSDeck::showDearler(bool shown) {
    m_banker->setVisible(shown);
}

bool GSDeck::isDealerShown() const {
    return m_banker->isVisible();
}

void GSDeck::showDangNan(bool shown) {
    if (m_dangNan) m_dangNan->setVisible(shown);
}

bool GSDeck::isDangNanShown() const {
    return m_dangNan && m_dangNan->isVisible();
}

void GSDeck::showMoney(bool shown) {
    m_money->setVisible(shown);
    if (!m_own) return;
    // On the own deck a tile returns with the money only if it has been opened, so unopened
    // numbers stay hidden. Other decks leave tile visibility to openTile and reset.
    for (GSNumber* tile : m_tiles) tile->setVisible(shown && tile->isOpened());
}

bool GSDeck::isMoneyShown() const {
    return m_money->isVisible();
}

GSNumber* GSDeck::getTile(int index) const {
    return index >= 0 && index < kTiles ? m_tiles[static_cast<size_t>(index)] : nullptr;
}

void GSDeck::setSeri(const std::vector<int>& row) {
    // A short row fills the rest with kNone: with two numbers, tiles 0 and 1 take them and tile 2
    // onward is emptied, so no old number remains. Numbers past kTiles are ignored.
    for (int k = 0; k < kTiles; ++k)
        m_tiles[static_cast<size_t>(k)]->setId(k < static_cast<int>(row.size()) ? row[static_cast<size_t>(k)]
                                                                                : GSNumber::kNone);
}

void GSDeck::reset() {
    for (GSNumber* tile : m_tiles) tile->setVisible(false);
    // Both sides start one step outside the row, because openNum moves the cursor before it opens
    // a tile.
    m_left = -1;
    m_right = kTiles;
}

void GSDeck::openTile(int index) {
    // getTile gives null outside the row, which lets openNum step one past either end without
    // harm.
    if (GSNumber* tile = getTile(index)) {
        tile->open();
        tile->show(true);
    }
}

// The two sides do not look at each other: where they cross, a tile is opened again. OPEN_ALL
// leaves both cursors where they were.
void GSDeck::openNum(int mode) {
    if (mode == OPEN_ALL) {
        for (int k = 0; k < kTiles; ++k) openTile(k);
        return;
    }
    // A side that has run past the row opens nothing more.
    if (mode == OPEN_LEFT && m_left < kTiles) openTile(++m_left);
    // After reset the first call opens tile kTiles - 1. Once tile 0 is open, one more call moves
    // m_right to -1 and opens nothing, and later calls stop at the test.
    if (mode == OPEN_RIGHT && m_right >= 0) openTile(--m_right);
}
