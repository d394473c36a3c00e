#pragma once

#include "com/security/model/RankVO.h"
#include "engine/views/TableViewCell.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// One row of the lobby's top-gold list: rank icon, name, chip and gold.
class Q47_RankItem : public eng::TableViewCell {
public:
    static constexpr float kWidth = 364;
    static constexpr float kHeight = 65;
    static constexpr int kNameCut = 15;

    static Q47_RankItem* create(const eng::Size& size);
    using eng::TableViewCell::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "Q47_RankItem"; }

    virtual void setData(const st_Rank* rank);

    eng::Label* getNameLabel() const { return m_name; }
    eng::Label* getGoldLabel() const { return m_gold; }
    eng::Sprite* getRankIcon() const { return m_icon; }
    eng::Sprite* getOddBackground() const { return m_rec1; }
    eng::Sprite* getEvenBackground() const { return m_rec2; }

protected:
    // The in-game look keeps the backgrounds opaque and draws no separator.
    bool build(const eng::Size& size, bool inGame);
    // Shows the frame of rank + 1; false when the sheet has none (the icon is then hidden).
    bool showRankIcon(int rank);
    void fill(const st_Rank* rank);

    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
    eng::Sprite* m_icon = nullptr;
    eng::Sprite* m_rec1 = nullptr;
    eng::Sprite* m_rec2 = nullptr;
};
