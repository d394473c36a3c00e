#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../tlmn/table/TLMNTableSupport.h"
#include "com/security/model/UserVO.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"

namespace table_test {

// A shedding game's table test (Fixture: its view() gives getMyHand()) with the player's own
// hand dealt, on the player's turn, and fingers on its cards.
template <class Fixture>
class OwnHandTest : public Fixture {
protected:
    // Me in chair 0 beside Binh, `cards` dealt and my turn of twenty seconds on.
    void dealMine(const std::vector<int>& cards) {
        using disptest::Body;
        UserVO::name = "Me";
        this->deliver(tlmn_test::joinBody(0, {1, 1, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
        this->deliver(Body(3014).shortv(0).byte(0).boolean(false).intv(20).boolean(false).boolean(false));
        this->deliver(Body(3020).byte(0).byteList(cards));
        this->deliver(Body(3018).byte(0).byte(20).boolean(true));
        this->advance(0.5f);
        hand = this->view()->getMyHand();
        ASSERT_NE(hand, nullptr);
        ASSERT_EQ(hand->getCards().size(), cards.size());
    }

    TLMNCard* card(int index) const { return hand->getCards()[static_cast<size_t>(index)].get(); }
    int indexOf(int id) const { return hand->getCardIndexById(id); }
    // A point of the card no card to its right covers.
    eng::Vec2 pointOn(int index) const {
        TLMNCard* c = card(index);
        const eng::Vec2 centre = hand->convertToWorldSpace(c->getPosition());
        const bool last = index + 1 == static_cast<int>(hand->getCards().size());
        return last ? centre : centre - eng::Vec2(c->getContentSize().width / 2 - 15, 0);
    }
    void press(eng::MenuItemSprite* button) {
        this->director()->tapNode(button);
        this->frame();
        this->advance(0.3f);
    }
    std::set<int> selectedIds() const {
        const std::vector<int> ids = hand->getSelectedIds();
        return {ids.begin(), ids.end()};
    }
    size_t toasts(const std::string& key) const {
        return eng::findByText(this->director()->getRunningScene(), key).size();
    }

    TLMNHand* hand = nullptr;
};

}  // namespace table_test
