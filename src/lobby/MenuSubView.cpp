/*
 * Turns the player's state into a short list of rows, shows them in a table and runs the action of
 * the tapped row. rowsFor only computes rows; setData stores them and resizes background, table
 * and layer together, after which the table calls back for cells. A tap comes back through
 * tableCellTouched, which reads the row from the cell, acts on it and removes the list. The header
 * is held weakly, so actions that need it must cope with its absence.
 */
#include "lobby/MenuSubView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/ChangePasswordLayout.h"
#include "lobby/HeaderLayout.h"
#include "lobby/MenuSubItem.h"
#include "services/NewsView.h"
#include "ui/DialogUtil.h"

using eng::Vec2;

namespace {
// Height counted per row for the whole list, 5 more than the cell height: three rows give a list
// of 285 around cells that fill 270.
constexpr float kRowStep = 95;
constexpr int kSocialLogin = 2;

// Adds to the running scene and not to the list, because the list removes itself right after the
// tap. With no running scene it does nothing.
void addToScene(eng::Node* node, int z) {
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) scene->addChild(node, z);
}
}  // namespace

MenuSubView* MenuSubView::create(HeaderLayout* header) {
    MenuSubView* list = eng::createRef<MenuSubView>();
    if (list) list->m_header.reset(header);
    return list;
}

// Depends on its arguments alone. With a token, login type 1 and no connection it gives change
// password, hotline and logout; with a token, type 2 and a connection only the hotline is left.
std::vector<st_MenuSubData> MenuSubView::rowsFor(bool hasToken, int loginType, bool connected,
                                                 const std::function<std::string(const char*)>& text) {
    std::vector<st_MenuSubData> rows;
    auto row = [&](int type, bool dimmed, const char* icon, const char* key) {
        st_MenuSubData r;
        r.type = type;
        r.dimmed = dimmed;
        r.icon = icon;
        r.text = text(key);
        rows.push_back(r);
    };
    if (hasToken) {
        if (loginType != kSocialLogin) row(st_MenuSubData::kChangePassword, false, "icon_doimk", "t_m48");
        row(st_MenuSubData::kHotline, false, "button_hotline_menu", "t_m36");
        if (!connected) row(st_MenuSubData::kLogout, false, "logout", "t_m38");
    } else {
        row(st_MenuSubData::kHotline, false, "button_hotline_menu", "t_m36");
        // An information row: it has no icon, so its text moves left, and kNone has no case in
        // tableCellTouched, so a tap merely closes the list.
        row(st_MenuSubData::kNone, true, "", "t_m37");
    }
    return rows;
}

bool MenuSubView::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    m_background = eng::Scale9Sprite::create("game_list/bg_setting.png");
    // The height of 260 is provisional; setData replaces it once the rows are known.
    m_background->setContentSize(eng::Size(kWidth, 260));
    m_background->setAnchorPoint(Vec2(0, 0));
    m_background->setPosition(0, 0);
    addChild(m_background);
    m_table = eng::TableView::create(this, eng::Size(kWidth, 260));
    m_table->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    m_table->setPosition(5, -22);
    addChild(m_table);
    m_table->reloadData();
    setContentSize(m_background->getContentSize());
    return true;
}

void MenuSubView::setData(const std::vector<st_MenuSubData>& rows) {
    m_rows = rows;
    // A single row gets 20 extra, giving 115; two rows give 190.
    const float height = m_rows.size() == 1 ? kRowStep + 20 : kRowStep * float(m_rows.size());
    const eng::Size size(kWidth, height);
    m_background->setContentSize(size);
    m_table->setViewSize(size);
    m_table->reloadData();
    // Has to follow the new view size and the reload, since the offset depends on both.
    m_table->setContentOffset(m_table->minContainerOffset());
    setContentSize(size);
}

void MenuSubView::setTouchPriority(int p) {
    eng::Layer::setTouchPriority(p);
    // Uses the table, so init must have run. The table gets a number of its own, -7201 for a list
    // at -7200, so the two do not rank equal.
    m_table->setTouchPriority(p - 1);
}

eng::Size MenuSubView::cellSizeForTable(eng::TableView*) {
    return eng::Size(kWidth, kRowHeight);
}

unsigned MenuSubView::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(m_rows.size());
}

eng::TableViewCell* MenuSubView::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<MenuSubItem*>(table->dequeueCell());
    if (!cell) cell = MenuSubItem::create(cellSizeForTable(table));
    // The separator is dropped on the last row: with three rows, index 2 gives 2 + 1 == 3. An
    // index past the end leaves the cell's content as it was.
    if (idx < m_rows.size()) cell->setData(m_rows[idx], idx + 1 == m_rows.size());
    return cell;
}

void MenuSubView::tableCellHighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* item = dynamic_cast<MenuSubItem*>(cell)) item->onHiglight();
}

void MenuSubView::tableCellUnhighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* item = dynamic_cast<MenuSubItem*>(cell)) item->onUnHiglight();
}

void MenuSubView::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    auto* item = dynamic_cast<MenuSubItem*>(cell);
    if (!item) return;
    // removeFromParent at the end may drop the last other reference, so this one keeps the list
    // alive until the method returns.
    eng::RefPtr<MenuSubView> keep(this);
    // A copy, so the action does not depend on the cell staying unchanged.
    const st_MenuSubData row = item->getData();
    ConfigLoader* config = ConfigLoader::getInstance();
    switch (row.type) {
        case st_MenuSubData::kLogout:
            // With no stored token there is no session to confirm leaving, so the logout action
            // runs at once; otherwise the player is asked first.
            if (UserVO::getToken().empty()) {
                HeaderLayout::logoutAction();
            } else if (HeaderLayout* header = m_header.get()) {
                // The dialog answers after this list has gone: it calls the bar, which it holds
                // weakly.
                DialogUtil::showConfirmDialog(config->CFS("c_m3022_2"), header,
                                              menu_selector(HeaderLayout::onLogoutConfirmed), nullptr);
            } else {
                ENG_LOGW("MenuSubView: logout without a header bar");
            }
            break;
        case st_MenuSubData::kHotline:
            ModelLocator::getInstance()->callSupport();
            SoundManager::playButtonClick();
            break;
        case st_MenuSubData::kChangePassword:
            addToScene(ChangePasswordLayout::create(), 1000);
            break;
        case st_MenuSubData::kNotices: {
            // The header may be null here if the bar has already gone. rowsFor never makes a
            // notices row, so this case needs rows from another caller of setData.
            NewsView* view = NewsView::create(m_header.get());
            addToScene(view, 1000);
            SoundManager::playButtonClick();
            view->show(true);
            break;
        }
        default:
            break;
    }
    // Reached from each case, the default included, so a tap on a row without an action closes the
    // list too.
    removeFromParent();
}

bool MenuSubView::onTouchBegan(eng::Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const eng::Size size = m_background->getContentSize();
    // The edges count as inside: in a list 291 wide, x = 291 keeps it open and x = 292 closes it.
    // Nothing may use members after the removal, which can release the list.
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) removeFromParent();
    return true;
}
