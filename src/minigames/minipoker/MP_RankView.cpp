/*
 * Shows the ranking on the shared popup frame, with five cells that selectPage refills from the
 * popup's own rows; setUpdate swaps those rows while it is open.
 */
#include "minigames/minipoker/MP_RankView.h"

#include "engine/base/Ref.h"
#include "minigames/minipoker/RankCell.h"

using namespace eng;

namespace {
// pageCount takes the smaller value, so a cap this large leaves the count as it is.
constexpr int kNoCap = 1 << 30;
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
    addListBands(162, 102);
    addHeaders({{"c_m10", 100}, {"mp_7", 310}, {"mp_8", 500}, {"mp_9", 640}, {"mp_10", 830}});
    addRowCells(m_cells);
    buildPageButtons(pageCount(m_rows.size(), kNoCap));
    selectPage(0);
    return true;
}

void MP_RankView::selectPage(int page) {
    showPage(m_cells, m_rows, page);
}

void MP_RankView::setUpdate(std::vector<st_MP_Rank> rows) {
    m_rows = std::move(rows);
    // The number of pages may have changed, so the buttons are rebuilt before selectPage marks the
    // first.
    buildPageButtons(pageCount(m_rows.size(), kNoCap));
    selectPage(0);
}
