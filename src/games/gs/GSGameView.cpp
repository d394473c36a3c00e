/*
 * Builds the GS table screen and updates it as a hand runs. init lays out the table, pot, clock,
 * option panel and opening buttons and creates the controller; later calls show, hide or update
 * those widgets. Seats are added through addPlayer, which maps a chair to a place on screen.
 * startGame resets the playing seats and shows the buttons, receiveNumber passes the row to the
 * own seat, and notiGameEnd hides the hand's controls and marks. Button handlers act on the own
 * seat or pass a request to the controller.
 */
#include "games/gs/GSGameView.h"

#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/daudit/DauDitBetView.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/gs/GSController.h"
#include "games/gs/GSDeck.h"
#include "games/table/BaseController.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/table/st_PlayerFull.h"
#include "ui/ButtonUtil.h"
#include "ui/CommonTip.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

GSGameView* GSGameView::create() {
    return createRef<GSGameView>();
}

// If the view cannot be created, the scene still comes back, just without it.
Scene* GSGameView::scene() {
    Scene* scene = Scene::create();
    if (GSGameView* view = create()) scene->addChild(view, 1, kViewTag);
    return scene;
}

GSGameView::GSGameView() : SeatedGameView("GSGameView") {}

GSGameView::~GSGameView() {
    if (m_countDown) m_countDown->stop();
    // No listener holds a GS controller, so its view is its only owner.
    BaseController* controller = getBaseController();
    // The base's pointer is cleared before the delete, so base destructors that run later cannot
    // reach a freed controller.
    setBaseController(nullptr);
    delete controller;
}

bool GSGameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    const Size visible = Director::getInstance()->getVisibleSize();
    setChairCount(kChairs);
    // Created only once both base inits have succeeded; the destructor deletes it. addPlayer does
    // nothing without a controller.
    setBaseController(new GSController(this));

    m_table = addTablePicture();
    const Size t = m_table->getContentSize();
    Sprite* dealer = Sprite::create("game/dealer.png");
    dealer->setPosition(t.width / 2, t.height - 215);
    m_table->addChild(dealer, 1);
    Sprite* pot = Sprite::create("game/poker/pot.png");
    pot->setPosition(t.width / 2, t.height / 2 + 120);
    m_table->addChild(pot, 2);
    const Size p = pot->getContentSize();
    m_potLabel = NumberLabelUtil::create(0, 30);
    m_potLabel->setAnimationTime(0.75f);
    m_potLabel->setPosition(p.width / 2 + 20, p.height / 2);
    pot->addChild(m_potLabel);
    Label* potText = Label::create("POT:", "fonts/UTMNeoSansIntelBold.ttf", 30);
    potText->setColor(Color3B(0, 255, 0));
    potText->setPosition(5, 10);
    pot->addChild(potText);

    const Vec2 clock(win.width / 2 + 160, win.height / 2 + 270);
    m_clock = Sprite::create("game/bacaynguhanh/timeLine2.png");
    m_clock->setPosition(clock);
    m_clock->setVisible(false);
    addChild(m_clock, 1);
    m_countDown = CountDownEffect::create();
    m_countDown->setScale(0.9f);
    m_countDown->setPosition(clock);

    m_startButton = StartButton::create(this, static_cast<SEL_MenuHandler>(&GSGameView::btnStartOnClick));
    m_startButton->setPosition(win.width / 2, win.height / 2);
    m_startButton->disable();
    addChild(m_startButton.get(), 100);
    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&GSGameView::onQuitButtonClick));
    addChild(bar, 99999);
    setTableInfoView(bar);
    m_betView = DauDitBetView::create();
    m_betView->setPosition(win.width / 2, win.height / 2 - 50);
    m_betView->setVisible(false);
    addChild(m_betView, 500);

    const Color3B pressed(166, 166, 166);
    const char* images[] = {"game/daudit/moluon.png", "game/daudit/nantrai.png", "game/daudit/nanphai.png"};
    const SEL_MenuHandler handlers[] = {static_cast<SEL_MenuHandler>(&GSGameView::onBtnOpenAll),
                                        static_cast<SEL_MenuHandler>(&GSGameView::onBtnLeft),
                                        static_cast<SEL_MenuHandler>(&GSGameView::onBtnRight)};
    // With the anchor at the lower right corner these are right edges: at a visible width of 1280
    // they fall at 970, 1120 and 1270. Images, handlers, positions and m_buttons share one order.
    const float xs[] = {visible.width - 310, visible.width - 160, visible.width - 10};
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = ButtonUtil::createButtonWithImage(images[i], pressed, this, handlers[i]);
        m_buttons[i]->setAnchorPoint(Vec2(1, 0));
        m_buttons[i]->setPosition(xs[i], 10);
        m_buttons[i]->setVisible(false);
        menu->addChild(m_buttons[i]);
    }
    addChild(menu, 10);
    return true;
}

// The index is a place on screen, not a chair, and must lie in 0 to kChairs - 1, as it is not
// checked here. Places run from the bottom (0) up the left edge (1, 2), across the top (3, 4) and
// down the right edge (5, 6). In a 1280 by 720 window, place 1 is at (45, 255).
Vec2 GSGameView::seatPosition(int index, Vec2* anchor) const {
    const Size s = Director::getInstance()->getWinSize();
    const float w = s.width, h = s.height;
    static const Vec2 anchors[kChairs] = {Vec2(0.5f, 0), Vec2(0, 0.5f),    Vec2(0, 0.5f),   Vec2(0.5f, 0),
                                          Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f)};
    const Vec2 at[kChairs] = {Vec2(w / 3 - 40, 20),
                              Vec2(45, h / 3 + 15),
                              Vec2(45, h / 2 + 105),
                              Vec2(w / 3 - 65, 2 * h / 3 + 90),
                              Vec2(2 * w / 3 + 65, 2 * h / 3 + 90),
                              Vec2(w - 90, h / 2 + 105),
                              Vec2(w - 90, h / 3 + 15)};
    *anchor = anchors[index];
    return at[index];
}

// Chair -1 stands for the own chair. Without a controller it goes to the lookup unchanged, and
// callers test the result for null.
GSDeck* GSGameView::getDeck(int chair) const {
    GSController* c = getController();
    if (chair == -1 && c) chair = c->getMyChair();
    return getPlayerByChair(chair);
}

void GSGameView::setUserView(int chair) {
    if (GSDeck* seat = getPlayerByChair(chair)) seat->setViewer(true);
}

// A seat already on the chair leaves the tree before keepSeat records the new one, so two widgets
// never share a place.
void GSGameView::addPlayer(st_PlayerFull* record) {
    GSController* c = getController();
    if (!c || !record || !GSController::validChair(record->chair)) return;
    const int chair = record->chair;
    if (GSDeck* old = getPlayerByChair(chair)) old->removeFromParent();
    // Whether a seat is the own one is decided here, so the controller must know its chair before
    // seats are added.
    GSDeck* seat = GSDeck::create(chair == c->getMyChair(), c);
    keepSeat(chair, seat, record);
    Vec2 anchor;
    const Vec2 at = seatPosition(getChairPos(chair), &anchor);
    placeSeat(seat, anchor, at);
    addChild(seat, 5);
}

void GSGameView::showCountDown(int seconds) {
    if (seconds > 0) {
        m_clock->setVisible(true);
        m_countDown->start(seconds, this, false);
    } else {
        m_countDown->stop();
        m_clock->setVisible(false);
    }
}

// The effect counts as running while it has a parent. The clock picture is not consulted, since
// btnStartOnClick starts the effect without showing it.
bool GSGameView::isCountingDown() const {
    return m_countDown->getParent() != nullptr;
}

void GSGameView::showControl(bool shown) {
    for (MenuItemSprite* b : m_buttons) b->setVisible(shown);
}

bool GSGameView::isControlShown() const {
    return m_buttons[0]->isVisible();
}

// Empty chairs and those not PLAYING are skipped whole: no reset, no money sprite, no tip.
void GSGameView::startGame(const DauDitCmdStartGame& start) {
    GSController* c = getController();
    if (!c) return;
    showCountDown(start.seconds);
    for (int chair = 0; chair < kChairs; ++chair) {
        GSDeck* seat = getPlayerByChair(chair);
        if (!seat || c->getStatus(chair) != GSController::PLAYING) continue;
        seat->reset();
        seat->showMoney(true);
        // The list is indexed by chair and may be shorter than the table: with four entries,
        // chairs 4 to 6 get 0.
        const int64_t m = static_cast<size_t>(chair) < start.moneyChanges.size()
                              ? start.moneyChanges[static_cast<size_t>(chair)]
                              : 0;
        // The profile's position is local to its seat, so it is converted to world space before
        // the tip is moved 90 units right.
        CommonTip::showMoneyTip(m, seat->convertToWorldSpace(seat->getProfile()->getPosition()) + Vec2(90, 0),
                                0, 10000);
        if (chair != c->getMyChair()) seat->showDangNan(true);
    }
    showControl(true);
    if (c->isDealer()) {
        m_betView->setEndableSelectBong(true);
        m_betView->setVisible(true);
    }
}

// The buttons are hidden even without a controller; the rest needs one. onHandEnded comes last
// because it may carry out a leave, after the seats and panel are settled.
void GSGameView::notiGameEnd() {
    GSController* c = getController();
    showControl(false);
    if (!c) return;
    for (int chair = 0; chair < kChairs; ++chair)
        if (GSDeck* seat = getPlayerByChair(chair); seat && chair != c->getMyChair())
            seat->showDangNan(false);
    m_betView->setVisible(false);
    m_betView->setTableBong();
    // A leave asked for during the hand goes now, once, as on the DauDit table.
    c->onHandEnded();
}

void GSGameView::receiveNumber(const std::vector<int>& row) {
    if (GSDeck* own = getDeck(-1)) own->setSeri(row);
}

void GSGameView::updatePot(int64_t value) {
    m_potLabel->setNumber(value);
}

void GSGameView::showChonBong(bool shown) {
    m_betView->setVisible(shown);
}

void GSGameView::setBong(int option) {
    m_betView->setSelectChip(option);
}

// Uses the fixed kStartCountDown and, unlike showCountDown, leaves m_clock as it is.
void GSGameView::btnStartOnClick(Ref*) {
    GSController* c = getController();
    if (!c) return;
    c->requestStart();
    m_countDown->start(kStartCountDown, this, false);
}

void GSGameView::onBtnLeft(Ref*) {
    if (GSDeck* own = getDeck(-1)) own->openNum(GSDeck::OPEN_LEFT);
}

void GSGameView::onBtnRight(Ref*) {
    if (GSDeck* own = getDeck(-1)) own->openNum(GSDeck::OPEN_RIGHT);
}

// Besides opening the row on screen, this calls sendShowMyNumber, which the left and right
// handlers do not.
void GSGameView::onBtnOpenAll(Ref*) {
    if (GSDeck* own = getDeck(-1)) own->openNum(GSDeck::OPEN_ALL);
    if (GSController* c = getController()) c->sendShowMyNumber();
}
