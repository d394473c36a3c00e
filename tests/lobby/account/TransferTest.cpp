/*
 * Covers how a typed number is read and how the gold transfer popup uses it. TypedNumber is tried
 * alone first, then through the popup, where receiver and amount are read by the same rule before
 * a request is built. A number that can be read goes out cleaned and closes the popup; otherwise a
 * dialog opens and nothing is sent.
 */
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "lobby/ChuyenXuPopup.h"
#include "lobby/TypedNumber.h"

namespace accounttest {
namespace {

TEST(TypedNumberRead, LeadingDigitsWithoutSignWithinTheWireInt) {
    struct Row {
        std::string text;
        TypedNumber::Read read;
        int32_t value;
    };
    // Reading skips leading blanks and stops at the first character that is not a digit, so
    // "12.000" is 12. A sign in front leaves no digits, and a value of zero counts as missing too.
    // 2147483647 is the largest int32_t; one more is too large.
    const std::vector<Row> rows = {
        {"12a3", TypedNumber::Read::Ok, 12},
        {"-500", TypedNumber::Read::Missing, 0},
        {"+500", TypedNumber::Read::Missing, 0},
        {"99999999999", TypedNumber::Read::TooLarge, 0},
        {"2147483647", TypedNumber::Read::Ok, 2147483647},
        {"2147483648", TypedNumber::Read::TooLarge, 0},
        {"", TypedNumber::Read::Missing, 0},
        {"0", TypedNumber::Read::Missing, 0},
        {"000", TypedNumber::Read::Missing, 0},
        {"  42", TypedNumber::Read::Ok, 42},
        {"12.000", TypedNumber::Read::Ok, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Starts at -1 so that a refused read is seen to write 0 rather than leave the variable
        // alone.
        int32_t value = -1;
        EXPECT_EQ(TypedNumber::read(row.text, value), row.read);
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(TypedNumber::valueOf(row.text), row.value);
    }
}

class TransferTest : public AccountTest {
public:
    ChuyenXuPopup* open() {
        ChuyenXuPopup* popup = ChuyenXuPopup::create();
        scene->addChild(popup, 1);
        frame();
        return popup;
    }
};

// Without a game server the portal road carries the cleaned numbers; a number that cannot go
// keeps the popup open and says why.
TEST_F(TransferTest, TypedAmountsOnThePortalRoad) {
    struct Row {
        std::string receiver, amount;
        bool sent;
        std::string uid, gold;
    };
    // Receiver and amount are refused alike: either one missing or beyond the int range stops the
    // transfer.
    const std::vector<Row> rows = {
        {"77", "12a3", true, "77", "12"}, {"12a3", "500", true, "12", "500"},
        {"77", "-500", false, "", ""},    {"77", "99999999999", false, "", ""},
        {"77", "", false, "", ""},        {"77", "0", false, "", ""},
        {"", "500", false, "", ""},       {"99999999999", "500", false, "", ""},
    };
    const std::string paymentPrefix = "http://" + PaymentVO::domain;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.receiver + " / " + row.amount);
        fake->reset();
        DialogManager::getIns()->clearAllDialog();
        answerPrefix(paymentPrefix, R"({"ec":0,"msg":"done","da":{"g":400}})");
        eng::RefPtr<ChuyenXuPopup> popup = open();
        // Pasted whole: only a last non-digit would be dropped.
        popup->getReceiverBox()->setText(row.receiver);
        popup->getAmountBox()->setText(row.amount);
        popup->onChuyenXuBtnClicked(nullptr);
        frame();
        if (!row.sent) {
            EXPECT_TRUE(fake->requests().empty());
            EXPECT_NE(openDialog(), "");
            EXPECT_NE(popup->getParent(), nullptr);
            popup->removeFromParent();
            continue;
        }
        // The popup closes on sending, before the answer has been delivered, so the portal's
        // message opens without it.
        EXPECT_EQ(popup->getParent(), nullptr);
        const std::string url = onlyUrl();
        EXPECT_EQ(queryValue(url, "method"), "tranfer_gold");
        EXPECT_EQ(queryValue(url, "uid"), row.uid);
        EXPECT_EQ(queryValue(url, "g"), row.gold);
        ASSERT_TRUE(deliverAll());
        EXPECT_EQ(openDialog(), "done");
    }
}

TEST_F(TransferTest, TypingDropsALastCharacterThatIsNotADigit) {
    eng::RefPtr<ChuyenXuPopup> popup = open();
    eng::EditBox* box = popup->getAmountBox();
    box->beginEditing();
    // The check runs after each piece: "12a" falls back to "12", "3" makes "123", and the final
    // "-" is dropped again.
    for (const char* piece : {"1", "2", "a", "3", "-"}) box->typeText(piece);
    box->endEditing();
    EXPECT_EQ(box->getText(), "123");
    ASSERT_EQ(ChuyenXuPopup::acceptChar.size(), 10u);
    EXPECT_EQ(popup->getTouchPriority(), -2900);
}

}  // namespace
}  // namespace accounttest
