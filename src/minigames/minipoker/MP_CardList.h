#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class ClippingNode;
class Sprite;
}  // namespace eng
class CardCol;
class MP_GameView;

// The Mini Poker reel: five card columns behind a clipping window. It spins while the server
// deals, settles each column on its dealt card and then shows the combination and the win.
class MP_CardList : public eng::Node {
public:
    static constexpr int kColumns = 5;
    static constexpr int kEffectZ = 10;

    static MP_CardList* create();
    bool init() override;
    const char* typeName() const override { return "MP_CardList"; }

    void setOwner(MP_GameView* owner) { m_owner = owner; }
    // Every column spins until the dealt cards arrive.
    void rollWait();
    void addRollList(std::vector<int8_t> cards, int type, int64_t won);
    // Every column shows its card at once and stops.
    void showLastCard(std::vector<int8_t> cards);
    bool isRolling() const;
    int getRandomCardId() const;
    void removeCardId(int id);
    // A column has settled.
    void onAItemRollComplete();

    // The combination picture of a type, null above 10.
    static const char* comboPicture(int type);

    // The cards the reel rests on (255: face down), what a refused spin returns to.
    const std::vector<int8_t>& getLastCards() const { return m_lastCards; }
    CardCol* getColumn(int i) const { return m_columns[static_cast<size_t>(i)]; }
    const std::vector<int>& getPool() const { return m_pool; }

private:
    std::vector<CardCol*> m_columns;
    std::vector<int> m_pool;
    std::vector<int8_t> m_lastCards;
    int m_type = 0;
    int64_t m_won = 0;
    MP_GameView* m_owner = nullptr;
};
