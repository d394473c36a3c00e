#pragma once

#include <vector>

#include "games/bacaynguhanh/st_BCNHHistory.h"
#include "games/baucua/BC_HistoryView.h"

// The spare history panel of Ba Cay Ngu Hanh: the Bau Cua panel over this game's rounds. It has
// no table screen: closing it only hides it.
class BCNH_HistoryView : public BC_HistoryView {
public:
    static BCNH_HistoryView* create();
    const char* typeName() const override { return "BCNH_HistoryView"; }

    void setData(const std::vector<st_BCNHHistory>& rounds);
    void pushData(const st_BCNHHistory& round);

private:
    static st_BauCuaHistory toRound(const st_BCNHHistory& round);
};
