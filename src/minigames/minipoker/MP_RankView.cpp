#include "minigames/minipoker/MP_RankView.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/base/Ref.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "minigames/minipoker/RankCell.h"

using namespace eng;

namespace {
constexpr int kNoCap = 1 << 30;
constexpr float kRowY[MP_Popup::kRowsPerPage] = {380, 310, 240, 170, 100};
}  // namespace

MP_RankView* MP_RankView::create(std::vector<st_MP_Rank> rows) {
    auto* view = new MP_RankView();
    if (!view->init(std::move(rows))) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool MP_RankView::init(std::vector<st_MP_Rank> rows) {
    if (!initFrame("game/minipoker/text_xephang.png")) return false;
    m_rows = std::move(rows);
    const Size ps = m_panel->getContentSize();
    Sprite* line = Sprite::create("util/line.png");
    line->setPosition(ps.width / 2, ps.height - 162);
    m_panel->addChild(line, 1);
    for (float dy : {102.0f, -38.0f, -178.0f}) {
        Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("game/minipoker/list.png");
        bar->setPreferredSize(Size(1023, 70));
        bar->setPosition(ps.width / 2, ps.height / 2 + dy);
        m_panel->addChild(bar, 1);
    }
    const std::pair<const char*, float> headers[] = {
        {"c_m10", 100}, {"mp_7", 310}, {"mp_8", 500}, {"mp_9", 640}, {"mp_10", 830}};
    for (const auto& h : headers) addHeader(ConfigLoader::getInstance()->CFS(h.first), h.second);
    for (float y : kRowY) {
        RankCell* cell = RankCell::create();
        cell->setPosition(0, y);
        m_panel->addChild(cell, 3);
        m_cells.push_back(cell);
    }
    buildPageButtons(pageCount(m_rows.size(), kNoCap));
    selectPage(0);
    return true;
}

void MP_RankView::selectPage(int page) {
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const size_t row = static_cast<size_t>(page) * kRowsPerPage + i;
        m_cells[i]->setVisible(row < m_rows.size());
        if (row < m_rows.size()) m_cells[i]->update(m_rows[row]);
    }
    markPage(page);
}

void MP_RankView::setUpdate(std::vector<st_MP_Rank> rows) {
    m_rows = std::move(rows);
    buildPageButtons(pageCount(m_rows.size(), kNoCap));
    selectPage(0);
}
