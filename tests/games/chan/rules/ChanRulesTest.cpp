/*
 * Checks the card arithmetic and the small state record behind the Chan table, with no view or
 * packets involved. The card tests map an identity to its face, number, property, colour and
 * image, then build on those to decide which two cards pair and may be eaten. The logic tests
 * cover the violation texts and how chairs outside the table are ignored.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/chan/rules/ChanCardRules.h"
#include "games/chan/rules/ChanGameLogic.h"

namespace {

TEST(ChanCardRulesTest, FaceNumberPropertyColourAndImage) {
    struct Row {
        int identity;
        int face, number, property, color;
        const char* image;
    };
    // Four identities share a face, identity / 4: 0 and 3 give 0, 99 gives 24. From face 1 on,
    // three faces share a number, (face - 1) / 3 + 1, and the property is (face - 1) % 3. So 76
    // has face 19, number 7 and property 0. Face 0 stands apart with number 0 and property 2.
    const Row rows[] = {
        {0, 0, 0, 2, 2, "contentChan/card_0.png"},
        {3, 0, 0, 2, 2, "contentChan/card_0.png"},
        {4, 1, 1, 0, 1, "contentChan/card_1.png"},
        {8, 2, 1, 1, 1, "contentChan/card_2.png"},
        {12, 3, 1, 2, 1, "contentChan/card_3.png"},
        {16, 4, 2, 0, 1, "contentChan/card_4.png"},
        {76, 19, 7, 0, 2, "contentChan/card_19.png"},
        {80, 20, 7, 1, 2, "contentChan/card_20.png"},
        {84, 21, 7, 2, 1, "contentChan/card_21.png"},
        {88, 22, 8, 0, 2, "contentChan/card_22.png"},
        {96, 24, 8, 2, 1, "contentChan/card_24.png"},
        {99, 24, 8, 2, 1, "contentChan/card_24.png"},
        // The back, and anything a peer sends outside the deck, reads as the back.
        {100, 100, 9, 3, 1, "contentChan/card_25.png"},
        {101, 100, 9, 3, 1, "contentChan/card_25.png"},
        {255, 100, 9, 3, 1, "contentChan/card_25.png"},
        {-1, 100, 9, 3, 1, "contentChan/card_25.png"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChanCardRules::getCardId(row.identity), row.face) << row.identity;
        EXPECT_EQ(ChanCardRules::getNumber(row.identity), row.number) << row.identity;
        EXPECT_EQ(ChanCardRules::getProperty(row.identity), row.property) << row.identity;
        EXPECT_EQ(ChanCardRules::getCardColor(row.identity), row.color) << row.identity;
        EXPECT_EQ(ChanCardRules::imageName(row.identity), row.image) << row.identity;
    }
}

TEST(ChanGameLogicTest, PairingAndTheEatCheck) {
    struct Row {
        int a, b;
        bool chan, ca, eat;
    };
    // A chan is two cards of one face, a ca two different faces of one number, and either may be
    // eaten. 96 and 88 have faces 24 and 22, both of number 8, so they are a ca. The back pairs
    // with nothing, not even another back.
    const Row rows[] = {
        {4, 7, true, false, true},     // faces 1 and 1
        {0, 3, true, false, true},     // face 0 with face 0
        {4, 8, false, true, true},     // faces 1 and 2
        {8, 12, false, true, true},    // faces 2 and 3
        {4, 16, false, false, false},  // faces 1 and 4
        {0, 4, false, false, false},   // number 0 against number 1
        {96, 88, false, true, true},   // faces 24 and 22
        {4, 100, false, false, false},
        {100, 100, false, false, false},
        {ChanGameLogic::kNoCard, 4, false, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChanCardRules::isChan(row.a, row.b), row.chan) << row.a << " " << row.b;
        EXPECT_EQ(ChanCardRules::isCa(row.a, row.b), row.ca) << row.a << " " << row.b;
        EXPECT_EQ(ChanGameLogic::checkCanEat(row.a, row.b), row.eat) << row.a << " " << row.b;
        // The check must not depend on which card is the eaten one.
        EXPECT_EQ(ChanGameLogic::checkCanEat(row.b, row.a), row.eat) << row.b << " " << row.a;
    }
}

TEST(ChanGameLogicTest, ViolationTexts) {
    // Codes without a text give an empty string and not null, which EXPECT_STREQ tells apart.
    const std::pair<int, const char*> rows[] = {
        {0, ""},
        {1, "Ăn lại quân đã đánh"},
        {2, "Xé cạ ăn cạ"},
        {7, "Lấy chắn câu cạ"},
        {8, "Đánh đi 1 cạ ăn cạ mới"},
        {14, "Ăn cạ chuyên chờ"},
        {15, ""},
        {-3, ""},
    };
    for (const auto& row : rows) {
        EXPECT_STREQ(ChanGameLogic::getErrorMessageByErrorCode(row.first), row.second) << row.first;
    }
}

TEST(ChanGameLogicTest, ChairsStatusesAndAreas) {
    ChanGameLogic logic;
    EXPECT_EQ(logic.turnChair, 255);
    EXPECT_EQ(logic.myChair, 255);
    EXPECT_EQ(logic.ownerChair, 255);
    EXPECT_EQ(logic.lastCard, ChanGameLogic::kNoCard);
    logic.setHasArea(0, true);
    logic.setHasArea(2, true);
    // Chairs 4 and -1 are outside 0 to 3 and are dropped, so the count below is 2.
    logic.setHasArea(4, true);
    logic.setHasArea(-1, true);
    EXPECT_EQ(logic.getPlayerNum(), 2);
    logic.setStatus(3, 13);
    logic.setStatus(7, 3);
    EXPECT_EQ(logic.getStatus(3), 13);
    // The write to chair 7 was ignored and reading it gives 0.
    EXPECT_EQ(logic.getStatus(7), 0);
    logic.lastCard = 42;
    logic.turnChair = 1;
    logic.reset();
    EXPECT_EQ(logic.getPlayerNum(), 0);
    EXPECT_EQ(logic.getStatus(3), 0);
    EXPECT_EQ(logic.lastCard, ChanGameLogic::kNoCard);
    EXPECT_EQ(logic.turnChair, 255);
}

}  // namespace
