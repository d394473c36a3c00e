/*
 * Shows the history of sums as two tables of beads with a pair of counters each, and opens a layer
 * of charts on top. init creates the tables and counters before it calls drawTableTop and
 * drawTableBot, which place beads on them and write the counts. Both drawing methods append to
 * their bead lists, so reload empties the lists first. m_charts and m_isChartsShown change
 * together: onNext sets them, and the chart layer calls isShowTK2 to reset them when it goes back.
 */
#include "minigames/taixiu/TX_Thongke2.h"

#include <cstdio>

#include "com/security/model/SoundManager.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "minigames/taixiu/TX_GameView.h"
#include "minigames/taixiu/TX_HistoryItemTK.h"
#include "minigames/taixiu/TX_Roads.h"
#include "minigames/taixiu/TX_ThongKeHis.h"

using namespace eng;

namespace {

// The tai counter is red and starts 20 units from the left edge; the other is black and starts 120
// units before the right edge. The left-middle anchor lets both grow to the right as the number
// gets longer.
Label* counterLabel(Node* table, bool tai) {
    Label* l = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", 25);
    l->setColor(tai ? Color3B(255, 0, 0) : Color3B(0, 0, 0));
    l->setAnchorPoint(Vec2(0, 0.5f));
    const Size ts = table->getContentSize();
    l->setPosition(tai ? 20 : ts.width - 120, ts.height - 20);
    table->addChild(l, 2);
    return l;
}

std::string count(const char* word, int n) {
    // Room enough for the words used here: at most 5 bytes of UTF-8, the colon, 11 characters for
    // the longest int and the closing zero make 18.
    char text[32];
    std::snprintf(text, sizeof text, "%s:%d", word, n);
    return text;
}

}  // namespace

TX_Thongke2* TX_Thongke2::create(TX_GameView* view) {
    return createRef<TX_Thongke2>(view);
}

bool TX_Thongke2::init(TX_GameView* view) {
    if (!Layer::init()) return false;
    m_view = view;
    setTouchEnabled(true);
    const Size visible = Director::getInstance()->getVisibleSize();
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 100));
    addChild(dim, -2);
    m_panel = Sprite::create("game/taixiu/bgthongke_2.png");
    m_panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_panel, -1);
    const Size ps = m_panel->getContentSize();
    m_topTable = Sprite::create("game/taixiu/bang1.png");
    m_topTable->setPosition(ps.width / 2, ps.height / 2 + 75);
    m_panel->addChild(m_topTable);
    m_botTable = Sprite::create("game/taixiu/bang2.png");
    m_botTable->setAnchorPoint(Vec2(0.5f, 1));
    // Hangs the lower table 15 units under the upper one, so the upper table's position has to be
    // set first.
    m_botTable->setPosition(ps.width / 2,
                            m_topTable->getPositionY() - m_topTable->getContentSize().height / 2 - 15);
    m_panel->addChild(m_botTable);
    m_counters[0] = counterLabel(m_topTable, true);
    m_counters[1] = counterLabel(m_topTable, false);
    m_counters[2] = counterLabel(m_botTable, true);
    m_counters[3] = counterLabel(m_botTable, false);
    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_panel->addChild(m_menu, 5);
    MenuItemSprite* close =
        MenuItemSprite::create(Sprite::create("napthe/bt_close.png"), Sprite::create("napthe/bt_close.png"),
                               this, static_cast<SEL_MenuHandler>(&TX_Thongke2::onClose));
    close->setPosition(ps.width - 30, ps.height - 10);
    m_menu->addChild(close);
    Sprite* prev = Sprite::create("game/taixiu/prevEnable.png");
    prev->setPosition(170, ps.height / 2 - 20);
    m_panel->addChild(prev, 4);
    m_next =
        MenuItemSprite::create(Sprite::create("game/taixiu/next.png"), Sprite::create("game/taixiu/next.png"),
                               this, static_cast<SEL_MenuHandler>(&TX_Thongke2::onNext));
    m_next->setPosition(ps.width - 170, ps.height / 2 - 30);
    m_menu->addChild(m_next);
    // On screens wider than 16:9 the panel shrinks, and both tables, the beads and the menu shrink
    // with it as its descendants.
    const float r = (16.0f / 9.0f) / (visible.width / visible.height);
    if (r < 1) m_panel->setScale(r);
    drawTableTop();
    drawTableBot();
    return true;
}

Label* TX_Thongke2::getCounter(bool top, bool tai) const {
    // Upper tai is 0, upper xiu 1, lower tai 2 and lower xiu 3, the order in which init fills the
    // array.
    return m_counters[(top ? 0 : 2) + (tai ? 0 : 1)];
}

void TX_Thongke2::drawTableTop() {
    // The layout is given the table's height, so a change of the table picture can change where
    // the beads go.
    const std::vector<TX_Roads::Bead> road =
        TX_Roads::columnRoad(m_view->TotalTX(), m_topTable->getContentSize().height);
    for (const TX_Roads::Bead& b : road) {
        TX_HistoryItemTK* bead = TX_HistoryItemTK::create(b.value);
        bead->setX(b.column);
        bead->setPosition(b.x, b.y);
        m_topTable->addChild(bead, 1);
        m_top.push_back(bead);
    }
    // Marks the last bead of the road. The check is needed because back() on an empty vector is
    // undefined.
    if (!m_top.empty()) m_top.back()->active(0);
    // Counted from the beads that were laid out and not from the history itself, so each pair of
    // counters describes its own table.
    m_counters[0]->setString(count("TÀI", TX_Roads::countTai(road)));
    m_counters[1]->setString(count("XỈU", TX_Roads::countXiu(road)));
}

void TX_Thongke2::drawTableBot() {
    // Uses the same history as the upper table, with a layout that does not depend on the table's
    // size. The beads here have their numbers turned off.
    const std::vector<TX_Roads::Bead> plate = TX_Roads::beadPlate(m_view->TotalTX());
    for (const TX_Roads::Bead& b : plate) {
        TX_HistoryItemTK* bead = TX_HistoryItemTK::create(b.value);
        bead->showNum(false);
        bead->setPosition(b.x, b.y);
        m_botTable->addChild(bead, 1);
        m_bottom.push_back(bead);
    }
    if (!m_bottom.empty()) m_bottom.back()->active(0);
    m_counters[2]->setString(count("TÀI", TX_Roads::countTai(plate)));
    m_counters[3]->setString(count("XỈU", TX_Roads::countXiu(plate)));
}

// Takes the old beads off the tables before clearing the lists, since the lists are the only way
// to reach them. Open charts are refreshed too.
void TX_Thongke2::reload() {
    for (TX_HistoryItemTK* b : m_top) b->removeFromParent();
    for (TX_HistoryItemTK* b : m_bottom) b->removeFromParent();
    m_top.clear();
    m_bottom.clear();
    drawTableTop();
    drawTableBot();
    if (m_isChartsShown) m_charts->reloadHisTX();
}

void TX_Thongke2::onNext(Ref*) {
    // Allows one chart layer at a time; a second would overwrite the pointer to the first.
    if (m_isChartsShown) return;
    SoundManager::playButtonClick();
    m_charts = TX_ThongKeHis::create(m_view);
    if (!m_charts) return;
    // Without this link the charts could not report that they closed, and the next button would
    // stay disabled.
    m_charts->setStatistics(this);
    addChild(m_charts, 100);
    m_isChartsShown = true;
    m_next->setEnabled(false);
}

// Resets state only. The chart layer has already removed itself by now, so m_charts is not
// dereferenced here.
void TX_Thongke2::isShowTK2() {
    m_isChartsShown = false;
    m_charts = nullptr;
    m_next->setEnabled(true);
}

void TX_Thongke2::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    m_menu->setTouchPriority(priority - 1);
}

void TX_Thongke2::onClose(Ref*) {
    // Saved first, because removing the popup may destroy it and its members with it.
    TX_GameView* view = m_view;
    removeFromParent();
    view->isShowThongke();
}
