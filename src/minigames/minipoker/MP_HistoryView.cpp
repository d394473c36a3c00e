/*
 * Lists past spins on the shared popup frame: init builds the frame and five cells, and selectPage
 * refills those cells from the popup's own rows.
 */
#include "minigames/minipoker/MP_HistoryView.h"

#include "engine/base/Ref.h"
#include "minigames/minipoker/HistoryCell.h"

using namespace eng;

MP_HistoryView* MP_HistoryView::create(std::vector<st_MP_History> rows) {
    auto* view = new MP_HistoryView();
    if (!view->init(std::move(rows))) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool MP_HistoryView::init(std::vector<st_MP_History> rows) {
    if (!initFrame("game/minipoker/text-lichSu.png")) return false;
    m_rows = std::move(rows);
    addListBands(155, 109);
    addHeaders({{"mp_6", 110}, {"mp_7", 300}, {"mp_8", 490}, {"mp_9", 640}, {"mp_10", 830}});
    addRowCells(m_cells);
    // 50 rows give 10 buttons. From 146 rows on there would be 30 or more, and the cap holds them
    // at 29.
    buildPageButtons(pageCount(m_rows.size(), kMaxPages));
    selectPage(0);
    return true;
}

void MP_HistoryView::selectPage(int page) {
    showPage(m_cells, m_rows, page);
}
