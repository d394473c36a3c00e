/*
 * Plays the safe box screen, which moves gold between the player's wallet and the safe, over the
 * scripted portal road. The first test walks through the presets, the tabs and the amount box
 * without sending, checking the amount kept by the view beside the text in the box. The others
 * send deposits and withdrawals and compare the exact request, the dialog and the balances
 * afterwards. Within a test one view and one pair of balances live on from step to step, so the
 * order of the rows matters.
 */
#include <functional>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "com/security/model/ModelLocator.h"
#include "lobby/KetSatView.h"
#include "support/SceneChecks.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

namespace accounttest {
namespace {

class SafeBoxTest : public AccountTest {
public:
    void SetUp() override {
        AccountTest::SetUp();
        // Sends go to the host given here as "pd", and "gk_trans_min" is the 20.000 named in the
        // message for a safe that holds too little.
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
            R"({"pd":"pay.test","gk_trans_min":20000,"gk_fee":"1%"})"));
        UserVO::setGold(60000);
        UserVO::setKGold(15000);
        view = KetSatView::create(nullptr);
        scene->addChild(view.get(), 1);
        frame();
    }
    void TearDown() override {
        view.reset();
        AccountTest::TearDown();
    }
    void tapPreset(int i) { view->onPaymentPackage(view->getPresetButton(i)); }

    eng::RefPtr<KetSatView> view;
};

// One player's session at the safe box without a game server: each step, then the amount,
// the box text and what the step showed.
TEST_F(SafeBoxTest, PresetsAllClearAndSendsFollowTheBalances) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t amount;
        std::string box;
        std::string shown;  // a toast or dialog text, "" none
    };
    // The wallet holds 60000 and the safe 15000. 10000 + 50000 just fits the wallet, and another
    // 10000 would make 70000, so it is refused and the amount stays. On the withdraw tab the same
    // tap is measured against 15000. Pressing return on "60.000" reads up to the dot and gives 60;
    // typing "5" without return alters the text but not the amount.
    const std::vector<Step> steps = {
        {"10K", [&] { tapPreset(0); }, 10000, "10.000", ""},
        {"then 50K adds up", [&] { tapPreset(2); }, 60000, "60.000", ""},
        {"one more is over the wallet", [&] { tapPreset(0); }, 60000, "60.000", "t_m2"},
        {"withdraw tab keeps the amount", [&] { view->onClickRutGold(nullptr); }, 60000, "60.000", ""},
        {"a preset now tests the safe", [&] { tapPreset(0); }, 60000, "60.000", "t_m2"},
        {"clear", [&] { view->onClickHuy(nullptr); }, 0, "", ""},
        {"all with the safe below the minimum", [&] { view->onClickToanbo(nullptr); }, 0, "",
         "Cần ít nhất 20.000 vàng."},
        {"deposit tab, all the wallet",
         [&] {
             view->onClickGuiGold(nullptr);
             view->onClickToanbo(nullptr);
         },
         60000, "60.000", ""},
        {"return on a grouped text reads its leading digits",
         [&] {
             view->getAmountBox()->beginEditing();
             view->getAmountBox()->pressReturn();
         },
         60, "60.000", ""},
        {"typed digits without return change nothing", [&] { type(view->getAmountBox(), "5"); }, 60,
         "60.0005", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        DialogManager::getIns()->clearAllDialog();
        // Without the wait, a t_m2 toast from an earlier step could still be found by sceneShows()
        // and pass for a new one.
        director()->advance(4.0f, portaltest::kFrame);  // toasts leave
        step.act();
        frame();
        EXPECT_EQ(view->getAmount(), step.amount);
        EXPECT_EQ(view->getAmountBox()->getText(), step.box);
        EXPECT_EQ(openDialog() == testsupport::messageText(step.shown) ||
                      sceneShows(testsupport::messageText(step.shown)),
                  true)
            << openDialog();
        if (step.shown.empty()) {
            EXPECT_EQ(openDialog(), "");
        }
    }
    EXPECT_TRUE(view->isDepositMode());
    EXPECT_TRUE(view->getDepositButton()->isVisible());
    EXPECT_FALSE(view->getWithdrawButton()->isVisible());
}

TEST_F(SafeBoxTest, PortalMovesAndTheirAnswers) {
    struct Row {
        const char* what;
        bool deposit;
        Answer answer;
        std::vector<std::string> dialogs;  // the open one last
        int64_t gold, kgold;
        int reloads;
    };
    // Balances and reload counts are running values, not per row. The withdrawal's answer is
    // deliberately no plain sum: 25000 - 10000 would leave 15000 in the safe, yet 20000 is
    // expected, because the view takes the portal's figures. The three failures leave both
    // balances and the count alone.
    const std::vector<Row> rows = {
        {"deposit",
         true,
         portalAnswer(R"({"ec":0,"msg":"moved","da":{"cgold":50000,"kgold":25000}})"),
         {"moved"},
         50000,
         25000,
         1},
        {"withdraw",
         false,
         portalAnswer(R"({"ec":0,"msg":"back","da":{"cgold":55000,"kgold":20000}})"),
         {"back"},
         55000,
         20000,
         2},
        {"session expired",
         true,
         portalAnswer(R"({"ec":-7,"msg":"expired"})"),
         {"expired", "c_m1012"},
         55000,
         20000,
         2},
        {"refused", false, portalAnswer(R"({"ec":-3,"msg":"not enough"})"), {"not enough"}, 55000, 20000, 2},
        {"no answer", true, portalAnswer("", true), {"c_m12a"}, 55000, 20000, 2},
    };
    // Holds characters that need escaping in a query: the blank becomes %20, & %26, / %2F and é
    // the two UTF-8 bytes %C3%A9.
    UserVO::setToken("a b&c/é");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fake->reset();
        DialogManager::getIns()->clearAllDialog();
        fake->scriptPrefix("http://pay.test/paaxKloxhW", row.answer);
        // The preset adds to the amount, and the previous send has emptied it, so each row sends
        // 10000. The tab is never switched; the handler called decides the direction.
        tapPreset(0);
        if (row.deposit)
            view->onClickGui(nullptr);
        else
            view->onClickRut(nullptr);
        EXPECT_TRUE(WaitingScreen::isDisableTouch);
        // A send empties the box and the amount.
        EXPECT_EQ(view->getAmount(), 0);
        EXPECT_EQ(view->getAmountBox()->getText(), "");
        const std::string url = onlyUrl();
        EXPECT_EQ(url, std::string("http://pay.test/paaxKloxhW?method=") +
                           (row.deposit ? "cash_in" : "cash_out") +
                           "&sk=a%20b%26c%2F%C3%A9&amount=10000&os=1&v=" +
                           eng::HttpClient::escape(ModelLocator::getVersionCode()));
        ASSERT_TRUE(deliverAll());
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialogs.back()));
        EXPECT_EQ(UserVO::getGold(), row.gold);
        EXPECT_EQ(UserVO::getKGold(), row.kgold);
        EXPECT_EQ(view->getGoldLabel()->getString(), StringUtil::formatNumber(row.gold, 3, false));
        EXPECT_EQ(view->getSafeLabel()->getString(), StringUtil::formatNumber(row.kgold, 3, false));
        // Counts on from the start of the test: one per successful move, none for a failure.
        EXPECT_EQ(profileReloads, row.reloads);
    }
}

TEST_F(SafeBoxTest, AnAmountOfZeroIsSentToo) {
    answerPrefix("http://pay.test/", R"({"ec":-2,"msg":"invalid"})");
    // No amount was chosen. The view sends the 0 as it is and shows the portal's refusal.
    view->onClickGui(nullptr);
    EXPECT_EQ(queryValue(onlyUrl(), "amount"), "0");
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(openDialog(), "invalid");
}

}  // namespace
}  // namespace accounttest
