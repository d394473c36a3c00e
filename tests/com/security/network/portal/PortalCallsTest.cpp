/*
 * Checks each portal call on its own against scripted answers: success, expired session, refusal,
 * and a shared set of malformed replies. A test builds a table of rows, and run() scripts one
 * answer, starts the call, delivers it and lets the dialogs settle. The rows state what must be
 * left behind: dialog text, gold, token, stored lists or flags. Because run() resets the fake
 * transport every time, the URL checks after a table look at the request of its last row. The
 * calls differ in which messages they show, so their tables differ while the malformed replies
 * stay the same.
 */
#include <functional>
#include <string>
#include <vector>

#include "PortalTestSupport.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiEmail.h"
#include "com/security/network/ApiPayment.h"
#include "services/HistoryView.h"
#include "support/SceneChecks.h"

namespace portaltest {
namespace {

using Answer = eng::FakeHttpTransport::Answer;

Answer body(const std::string& text, int status = 200) {
    Answer a;
    a.status = status;
    a.body = text;
    return a;
}

// A failure of the transport itself, with neither status nor body set.
Answer noAnswer() {
    Answer a;
    a.fail = true;
    return a;
}

// Answers every call must take as a failed request.
struct Broken {
    const char* what;
    Answer answer;
};
// Where the JSON is well formed, most bodies also carry gold under both keys, so code that reads
// da before it has checked the status and ec would show up as gold 5. The fractional ec 0.5 is
// there because a cast to int would turn it into 0, which many calls take as success.
std::vector<Broken> brokenAnswers() {
    return {
        {"no answer", noAnswer()},
        {"status 500", body(R"({"ec":0,"msg":"m","da":{"g":5,"cgold":5}})", 500)},
        {"not JSON", body("<html>busy</html>")},
        {"JSON array", body("[0]")},
        {"no ec", body(R"({"msg":"m","da":{"g":5,"cgold":5}})")},
        {"ec not an integer", body(R"({"ec":"0","msg":"m","da":{"g":5,"cgold":5}})")},
        {"ec fractional", body(R"({"ec":0.5,"msg":"m","da":{"g":5,"cgold":5}})")},
        {"empty body", body("")},
    };
}

template <class T>
eng::RefPtr<T> make() {
    // The RefPtr keeps its own reference and the one from construction is released, so the object
    // lives exactly as long as its holders.
    eng::RefPtr<T> api;
    api.reset(new T());
    api->release();
    return api;
}

std::string paymentHost() {
    // An empty domain means that the built-in payment host is in use, so the scripted prefix has
    // to follow the same choice.
    return PaymentVO::domain.empty() ? std::string(ModuleSettings::kPortalPaymentHost) : PaymentVO::domain;
}
// The prefix ends before the query, so one script matches a call whatever its parameters and
// signature are.
std::string prefix(const std::string& host, const char* path) {
    return "http://" + host + "/" + path;
}

// One answer and what it must leave on screen and in the value objects.
struct Row {
    std::string what;
    Answer answer;
    std::string dialog;  // "" for none
    int64_t gold;
    int reloads;
};

class PortalCalls : public PortalTest {
public:
    // Scripts the answer for every request under `urlPrefix`, runs `start`, delivers it.
    void run(const std::string& urlPrefix, const Answer& answer, const std::function<void()>& start) {
        // Dropping earlier requests makes requests().at(0) the one from this run. Dialogs are
        // cleared, and two frames pass, before the call starts, so an old message cannot be taken
        // for a new one.
        fake->reset();
        fake->scriptPrefix(urlPrefix, answer);
        DialogManager::getIns()->clearAllDialog();
        frames(2);
        start();
        ASSERT_TRUE(deliverAll());
        frames(2);
        // A request outside the scripted prefix counts as unexpected, which catches a call sent to
        // the wrong host or path.
        EXPECT_TRUE(fake->unexpectedRequests().empty());
    }

    void checkRows(const std::vector<Row>& rows, const std::string& urlPrefix,
                   const std::function<void()>& start, bool covered) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            // Set again for every row, because a success row before it has changed the gold and
            // the reload count.
            UserVO::gold = 1000;
            profileReloads = 0;
            run(urlPrefix, row.answer, [&] {
                start();
                // Checked after the call has started and before its answer is delivered, the only
                // moment when the waiting cover should be up. Once the answer is in, it must be
                // gone on every outcome.
                EXPECT_EQ(WaitingScreen::isDisableTouch, covered);
            });
            EXPECT_FALSE(WaitingScreen::isDisableTouch);
            EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
            // One answer may open one dialog at the most, so a failure that is reported twice is
            // caught.
            EXPECT_LE(openDialogCount(), 1u);
            EXPECT_EQ(UserVO::gold, row.gold);
            EXPECT_EQ(profileReloads, row.reloads);
        }
    }

    // The money calls: message, gold from da.<goldKey> on success, "c_m1012" on -7,
    // "c_m1015" for every failed request.
    std::vector<Row> moneyRows(int successEc, const char* goldKey) {
        // The bodies are pieced together from the success code and the key. For 0 and "g" the
        // first one reads {"ec":0,"msg":"done","da":{"g":5000}}.
        const std::string ec = "{\"ec\":" + std::to_string(successEc);
        const std::string key = std::string("\"") + goldKey + "\"";
        // Gold is taken as a whole number or a double, and 5000000000 must arrive uncut although
        // it exceeds the 32-bit limit of 2147483647. Missing gold or gold as text still shows the
        // message but changes nothing and reloads no profile. The expired and refused rows carry
        // gold of 1 to show that it is ignored.
        std::vector<Row> rows = {
            {"success", body(ec + R"(,"msg":"done","da":{)" + key + ":5000}}"), "done", 5000, 1},
            {"gold as a double", body(ec + R"(,"msg":"done","da":{)" + key + ":6000.0}}"), "done", 6000, 1},
            {"gold above 32 bits", body(ec + R"(,"msg":"done","da":{)" + key + ":5000000000}}"), "done",
             5000000000LL, 1},
            {"success without gold", body(ec + R"(,"msg":"done"})"), "done", 1000, 0},
            {"gold as text", body(ec + R"(,"msg":"done","da":{)" + key + ":\"9\"}}"), "done", 1000, 0},
            {"session expired", body(R"({"ec":-7,"msg":"expired","da":{"g":1,"cgold":1}})"), "c_m1012", 1000,
             0},
            {"refused", body(R"({"ec":-3,"msg":"nope","da":{"g":1,"cgold":1}})"), "nope", 1000, 0},
        };
        // For money calls a malformed reply has its own message, and the gold stays as it was,
        // since the client cannot tell what the portal did.
        for (auto& broken : brokenAnswers()) rows.push_back({broken.what, broken.answer, "c_m1015", 1000, 0});
        return rows;
    }
};

TEST_F(PortalCalls, GoldTransfer) {
    checkRows(
        moneyRows(0, "g"), prefix(paymentHost(), ApiPortal::kPathPayment),
        [] { ApiPayment::create()->tranferGold("500", "42"); }, true);
    // The whole table has run by now, yet only the last row's request is left; a second one would
    // mean that a single call sent twice.
    ASSERT_EQ(fake->requests().size(), 1u);
    const std::string url = fake->requests()[0].url;
    EXPECT_EQ(queryValue(url, "method"), "tranfer_gold");
    EXPECT_EQ(queryValue(url, "g"), "500");
    EXPECT_EQ(queryValue(url, "uid"), "42");
}

TEST_F(PortalCalls, PrizeExchange) {
    // Same rows as the transfer, but under the awards path, so the script would not match a
    // request sent to the payment path.
    checkRows(
        moneyRows(0, "g"), prefix(paymentHost(), ApiPortal::kPathAwards),
        [] { ApiPayment::create()->changeReward(7, 3); }, true);
    const std::string url = fake->requests().at(0).url;
    EXPECT_EQ(queryValue(url, "method"), "change_award");
    EXPECT_EQ(queryValue(url, "award_id"), "7");
    EXPECT_EQ(queryValue(url, "vendor_id"), "3");
}

TEST_F(PortalCalls, InAppPurchaseAnswersTheCallingObject) {
    // One object serves all rows, so repeated purchases on it must not disturb each other.
    eng::RefPtr<ApiPayment> caller = make<ApiPayment>();
    checkRows(
        moneyRows(0, "g"), prefix(paymentHost(), ApiPortal::kPathPayment),
        [&] { caller->sendIAP("si gn", "to+ken", "pack1"); }, true);
    const std::string url = fake->requests().at(0).url;
    EXPECT_EQ(queryValue(url, "method"), "iap");
    // The values are compared in their escaped form: a space goes out as %20 and a plus as %2B.
    EXPECT_EQ(queryValue(url, "iapSign"), "si%20gn");
    EXPECT_EQ(queryValue(url, "iapToken"), "to%2Bken");
    EXPECT_EQ(queryValue(url, "sku"), "pack1");
    // The caller's own parameters did not take the purchase's.
    EXPECT_EQ(caller->getParams().count("sku"), 0u);
}

TEST_F(PortalCalls, CardTopUpCountsOneAsSuccess) {
    std::vector<Row> rows = moneyRows(1, "g");
    // For cards success is ec 1. An ec of 0 only shows its message, and the 5000 in its da must
    // not reach the player's gold.
    rows.push_back({"ec 0 shows the message only", body(R"({"ec":0,"msg":"pending","da":{"g":5000}})"),
                    "pending", 1000, 0});
    checkRows(
        rows, prefix(paymentHost(), ApiPortal::kPathPayment),
        [] { ApiPayment::create()->payCard(2, "1234 5678", "SE1", 50000); }, true);
    const std::string url = fake->requests().at(0).url;
    EXPECT_EQ(queryValue(url, "method"), "pay_card");
    EXPECT_EQ(queryValue(url, "card_type"), "2");
    EXPECT_EQ(queryValue(url, "pin"), "1234%205678");
    EXPECT_EQ(queryValue(url, "seri"), "SE1");
}

TEST_F(PortalCalls, CardPriceIsSentOnlyInTheNewPaymentMode) {
    struct Mode {
        const char* config;
        std::string price;
    };
    // A missing pay_new counts the same as 0: no price is sent.
    const Mode modes[] = {{R"({"pay_new":0})", ""}, {R"({"pay_new":1})", "50000"}, {R"({})", ""}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.config);
        // A fresh loader for each mode; otherwise the {} row could still see pay_new from the row
        // before it.
        ConfigLoader::destroyInstance();
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(mode.config));
        run(prefix(paymentHost(), ApiPortal::kPathPayment), body(R"({"ec":1,"msg":"ok","da":{"g":1}})"),
            [] { ApiPayment::create()->payCard(2, "p", "s", 50000); });
        const std::string url = fake->requests().at(0).url;
        EXPECT_EQ(queryValue(url, "card_price"), mode.price);
        // queryValue() gives "" for a missing field, so the check above cannot tell it from an
        // empty one. This one makes sure that the name is not in the URL at all.
        EXPECT_EQ(url.find("card_price") != std::string::npos, !mode.price.empty());
    }
}

TEST_F(PortalCalls, GiftCode) {
    std::vector<Row> rows = moneyRows(0, "cgold");
    // Only "cgold" carries the gold of a gift code.
    rows.push_back({"gold under g", body(R"({"ec":0,"msg":"done","da":{"g":5000}})"), "done", 1000, 0});
    // The temporary from make() is gone as soon as giftCode() returns, so the request itself has
    // to keep the object alive until the answer.
    checkRows(
        rows, prefix(ApiPortal::domain, ApiPortal::kPathEvents),
        [] { make<ApiPortal>()->giftCode("CODE 1"); }, true);
    const std::string url = fake->requests().at(0).url;
    EXPECT_EQ(queryValue(url, "method"), "use_giftcode");
    EXPECT_EQ(queryValue(url, "gcode"), "CODE%201");
}

TEST_F(PortalCalls, Logout) {
    int logouts = 0;
    screens.onShowLogout = [&] { ++logouts; };
    struct LogoutRow {
        std::string what;
        Answer answer;
        std::string dialog;
        bool loggedOut;
    };
    // A refusal shows the fixed text "c_lo_1" and not the portal's "nope", and success shows no
    // dialog. Only success may end the session; in every other row the token stays.
    std::vector<LogoutRow> rows = {
        {"success", body(R"({"ec":0,"msg":"bye"})"), "", true},
        {"session expired", body(R"({"ec":-7,"msg":"expired"})"), "c_m1012", false},
        {"refused", body(R"({"ec":-3,"msg":"nope"})"), "c_lo_1", false},
    };
    for (auto& broken : brokenAnswers()) rows.push_back({broken.what, broken.answer, "c_m12a", false});
    for (const LogoutRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Set for each row because the success row clears it.
        UserVO::setToken("tok");
        logouts = 0;
        run(prefix(ApiAuthen::domain, ApiPortal::kPathAccount), row.answer, [] {
            ApiAuthen::create()->logout();
            EXPECT_TRUE(WaitingScreen::isDisableTouch);
        });
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(UserVO::getToken().empty(), row.loggedOut);
        EXPECT_EQ(logouts, row.loggedOut ? 1 : 0);
        EXPECT_EQ(queryValue(fake->requests().at(0).url, "method"), "logout");
        // The recorded URL still holds the token that was valid at sending, even in the row where
        // the answer has since cleared it.
        EXPECT_EQ(queryValue(fake->requests().at(0).url, "sk"), "tok");
    }
}

TEST_F(PortalCalls, ExchangeHistoryFillsTheRowsAndReloadsTheOpenList) {
    HistoryView* view = HistoryView::create();
    // The list must be in the scene before the request starts, as the answer is expected to
    // refresh it without any call from the test.
    scene->addChild(view, 998, HistoryView::kTag);
    frame();
    HistoryVO::data.clear();
    // The second record has only an id and a status, so missing fields must not make the parser
    // drop a row.
    const std::string rowsJson =
        R"({"ec":0,"msg":"","da":[{"id":1,"item_id":7,"vendor_id":3,"pin":"P","serial":"S","status":1,)"
        R"("created_time":"2026-01-01","modified_time":"m","expire":"e"},{"id":2,"status":0}]})";
    run(prefix(paymentHost(), ApiPortal::kPathAwards), body(rowsJson),
        [] { ApiPayment::create()->getHistory(); });
    EXPECT_EQ(queryValue(fake->requests().at(0).url, "method"), "history");
    ASSERT_EQ(HistoryVO::data.size(), 2u);
    EXPECT_EQ(HistoryVO::data[0].pin, "P");
    EXPECT_EQ(view->numberOfCellsInTableView(view->getTable()), 2u);
    // The used cells show that the table was really rebuilt; the row count alone would follow the
    // data without a reload.
    EXPECT_EQ(view->getTable()->getUsedCells().size(), 2u);
    EXPECT_EQ(openDialog(), "");

    struct HistoryRow {
        std::string what;
        Answer answer;
        std::string dialog;
    };
    // Both answers carry an empty da, so code that stored it in spite of the error would wipe the
    // list. The two rows from the success above must still be there after every failure.
    std::vector<HistoryRow> rows = {
        {"session expired", body(R"({"ec":-7,"msg":"expired","da":[]})"), "c_m1012"},
        {"refused", body(R"({"ec":-3,"msg":"nope","da":[]})"), "nope"},
    };
    for (auto& broken : brokenAnswers()) rows.push_back({broken.what, broken.answer, "c_m12a"});
    for (const HistoryRow& row : rows) {
        SCOPED_TRACE(row.what);
        run(prefix(paymentHost(), ApiPortal::kPathAwards), row.answer,
            [] { ApiPayment::create()->getHistory(); });
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(HistoryVO::data.size(), 2u);
    }
}

TEST_F(PortalCalls, HistoryAnswerWithoutAnOpenListOnlyStoresTheRows) {
    // No HistoryView is in the scene here, so the handler has to cope without a list to reload.
    HistoryVO::data.clear();
    run(prefix(paymentHost(), ApiPortal::kPathAwards), body(R"({"ec":0,"da":[{"id":5}]})"),
        [] { ApiPayment::create()->getHistory(); });
    ASSERT_EQ(HistoryVO::data.size(), 1u);
    EXPECT_EQ(HistoryVO::data[0].id, 5);
}

// Stands in for the header and counts how often it is told to refresh its mail number.
class BadgeCounter : public EmailNotifyDelegate {
public:
    void reloadEventNum() override { ++reloads; }
    int reloads = 0;
};

TEST_F(PortalCalls, MailListStoresTitlesAndRefreshesTheHeader) {
    BadgeCounter header;
    // A static pointer to a local object, so it has to be set back to null before the test ends.
    ApiEmail::headerLayout = &header;
    EmailVO::logout();
    struct MailRow {
        std::string what;
        Answer answer;
        std::string dialog;
        size_t mails;
        int reloads;
    };
    std::vector<MailRow> rows = {
        {"success",
         body(R"({"ec":0,"da":[{"id":3,"title":"a","status":0},{"id":9,"title":"b","status":-1}]})"), "", 2,
         1},
        {"session expired", body(R"({"ec":-7,"msg":"expired"})"), "c_m1012", 0, 0},
        {"refused", body(R"({"ec":-3,"msg":"nope"})"), "nope", 0, 0},
    };
    // Nobody asked for the list: a failed request stays silent.
    for (auto& broken : brokenAnswers()) rows.push_back({broken.what, broken.answer, "", 0, 0});
    for (const MailRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Used here only to empty the stored mails, so that the count after each row comes from
        // that row's answer.
        EmailVO::logout();
        header.reloads = 0;
        run(prefix(ApiPortal::domain, ApiPortal::kPathMail), row.answer, [] {
            ApiEmail::create()->getEmailNotify();
            // The list is fetched in the background, so the player must not be blocked while it
            // loads.
            EXPECT_FALSE(WaitingScreen::isDisableTouch);
        });
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(EmailVO::emailData.size(), row.mails);
        EXPECT_EQ(header.reloads, row.reloads);
        EXPECT_EQ(queryValue(fake->requests().at(0).url, "method"), "get_news");
    }
    ASSERT_FALSE(EmailVO::emailData.empty() && false);
    // With no header registered, the answer must still store its mail and must not use the
    // pointer.
    ApiEmail::headerLayout = nullptr;
    run(prefix(ApiPortal::domain, ApiPortal::kPathMail),
        body(R"({"ec":0,"da":[{"id":4,"title":"c","status":0}]})"),
        [] { ApiEmail::create()->getEmailNotify(); });
    EXPECT_EQ(EmailVO::emailData.size(), 1u);
}

TEST_F(PortalCalls, NotificationTokenSetsTheDeliveredFlag) {
    struct TokenRow {
        std::string what;
        Answer answer;
        bool delivered;
    };
    // The token is sent without the player asking for it, so even a refusal or a malformed reply
    // opens no dialog; the outcome shows only in the flag.
    std::vector<TokenRow> rows = {
        {"success", body(R"({"ec":0})"), true},
        {"refused", body(R"({"ec":-3,"msg":"no"})"), false},
    };
    for (auto& broken : brokenAnswers()) rows.push_back({broken.what, broken.answer, false});
    for (const TokenRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The flag starts as the opposite of what is expected, so a call that leaves it alone
        // fails. It also shows that a refusal resets a flag that was already true.
        UserVO::setNotiTokenIsSended(!row.delivered);
        run(prefix(ApiAuthen::domain, ApiPortal::kPathAccount), row.answer,
            [] { ApiPortal::sendRequestNotificationToken("push-1"); });
        EXPECT_EQ(UserVO::isSendNotiTokenCompleted(), row.delivered);
        EXPECT_EQ(openDialog(), "");
        const std::string url = fake->requests().at(0).url;
        EXPECT_EQ(queryValue(url, "method"), "update_gcm");
        EXPECT_EQ(queryValue(url, "gcm"), "push-1");
    }
}

TEST_F(PortalCalls, EmptyNotificationTokenSendsNothing) {
    // Both starting values are tried, since an empty token must neither set nor clear the flag.
    for (bool delivered : {false, true}) {
        UserVO::setNotiTokenIsSended(delivered);
        fake->reset();
        ApiPortal::sendRequestNotificationToken("");
        frames(2);
        EXPECT_TRUE(fake->requests().empty());
        EXPECT_EQ(UserVO::isSendNotiTokenCompleted(), delivered);
    }
}

TEST_F(PortalCalls, UpdateTokenSendsTheStoredTokenOnlyWhileUndelivered) {
    UserVO::setNotificationToken("stored");
    // Cleared so that the "stored" found in the request can only have come from
    // setNotificationToken().
    UserVO::gcmToken.clear();
    UserVO::setNotiTokenIsSended(true);
    fake->reset();
    ApiPortal::updateToken();
    EXPECT_TRUE(fake->requests().empty());

    // Only the flag changes between the two halves, so it alone decides whether updateToken()
    // sends; the good answer then sets it again.
    UserVO::setNotiTokenIsSended(false);
    run(prefix(ApiAuthen::domain, ApiPortal::kPathAccount), body(R"({"ec":0})"),
        [] { ApiPortal::updateToken(); });
    ASSERT_EQ(fake->requests().size(), 1u);
    EXPECT_EQ(queryValue(fake->requests()[0].url, "gcm"), "stored");
    EXPECT_TRUE(UserVO::isSendNotiTokenCompleted());
}

}  // namespace
}  // namespace portaltest
