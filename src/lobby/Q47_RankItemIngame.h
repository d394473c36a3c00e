#pragma once

#include "lobby/Q47_RankItem.h"

// A row of the in-game top-gold popup: opaque backgrounds, no separator, blue names for the
// first three ranks and white after.
class Q47_RankItemIngame : public Q47_RankItem {
public:
    static Q47_RankItemIngame* create(const eng::Size& size);
    using Q47_RankItem::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "Q47_RankItemIngame"; }

    void setData(const st_Rank* rank) override;
};
