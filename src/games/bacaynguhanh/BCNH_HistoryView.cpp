/*
 * Converts rounds to the Bau Cua type, copying door and count slot by slot in order, so that the
 * base view's setData and pushData can take a whole list or a single round.
 */
#include "games/bacaynguhanh/BCNH_HistoryView.h"

BCNH_HistoryView* BCNH_HistoryView::create() {
    return eng::createRef<BCNH_HistoryView>();
}

st_BauCuaHistory BCNH_HistoryView::toRound(const st_BCNHHistory& round) {
    st_BauCuaHistory out;
    for (const st_BCNHHistory::Slot& s : round.slots) out.slots.push_back({s.door, s.count});
    return out;
}

void BCNH_HistoryView::setData(const std::vector<st_BCNHHistory>& rounds) {
    std::vector<st_BauCuaHistory> converted;
    for (const st_BCNHHistory& r : rounds) converted.push_back(toRound(r));
    BC_HistoryView::setData(converted);
}

void BCNH_HistoryView::pushData(const st_BCNHHistory& round) {
    BC_HistoryView::pushData(toRound(round));
}
