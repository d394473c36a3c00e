#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/FriendVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiCallBatcher.h"
#include "com/security/network/ApiPortal.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lobby/LoginDelegate.h"
#include "lobby/LoginLogic.h"
#include "platform/FacebookInterface.h"
#include "platform/InterfaceJNI.h"
#include "platform/JvmEnvironment.h"
#include "platform/PlatformDelegate.h"
#include "platform/PlatformInterface.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"

namespace {

using eng::Director;

// UTF-8 -> UTF-16 for the ASCII and Latin texts of these tests.
std::u16string u16(const std::string& utf8) {
    std::u16string out;
    // Bytes that fit no branch are skipped, among them all four bytes of a character outside the
    // BMP, so such text cannot be used in expected values.
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // Five bits come from the lead byte and six from the next: C3 A0 gives (3 << 6) | 0x20
            // = 0xE0.
            out += static_cast<char16_t>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            // The two bytes are read in separate statements because each read advances i; within
            // one expression their order would not be defined.
            const auto b1 = static_cast<unsigned char>(utf8[++i]);
            const auto b2 = static_cast<unsigned char>(utf8[++i]);
            // For E1 BA A1 this is (1 << 12) | (0x3A << 6) | 0x21 = 0x1EA1.
            out += static_cast<char16_t>(((c & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
        }
    }
    return out;
}

// Several values return in the expected requests below: the page address and id, the phone number,
// the app id and 42 as the first parameter of the support request.
constexpr const char* kConfig =
    R"({"pd":"127.0.0.1:18082","ad":"127.0.0.1:18083","md":"127.0.0.1:18084","apid":"","gk_fee":"1%",)"
    R"("app_id":"com.dev.card","fb_app_id":"fb-page-9","fb_url":"http://127.0.0.1/fb","phone":"0900 000",)"
    R"("bip":"","cskh_id":42})";

class HostRequestsTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        // The settings live in a temporary directory, so a token stored by one test is not found
        // by another.
        eng::SettingsStore::getInstance()->setPath(dir_.file("settings.json"));
        Director::getInstance()->runWithScene(eng::Scene::create());
        Director::getInstance()->stepFrame(0);
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        // The client takes ownership in the next line. This raw pointer stays usable until
        // TearDown destroys the client.
        http = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(kConfig));
        PaymentVO::domain = "127.0.0.1:18082";
        ApiAuthen::domain = "127.0.0.1:18083";
        // The JVM and its static fields outlive each test, so flags, answers and records left by
        // an earlier one are cleared first.
        hostjvm::resetHost();
        activity = hostjvm::createActivity();
        ModelLocator::getInstance()->setRequestObserver(
            [this](const std::string& json) { sent.push_back(json); });
    }
    void TearDown() override {
        // The observer captures the fixture, or locals of the test that replaced it, so it must
        // not outlast them.
        ModelLocator::getInstance()->setRequestObserver(nullptr);
        InterfaceJNI::clearJavaActiveObj();
        hostjvm::env()->DeleteLocalRef(activity);
        eng::HttpClient::destroyInstance();
        testsupport::ModuleTest::TearDown();
        eng::SettingsStore::destroyInstance();
    }

    // What the stand-in host received, oldest first.
    std::vector<std::u16string> hostRequests() {
        // Taking also empties the host's record, so each call shows only what has arrived since
        // the one before.
        return hostjvm::takeStrings(hostjvm::activityClass(), "takeRequests");
    }
    std::vector<std::u16string> helperCalls() {
        return hostjvm::takeStrings(hostjvm::helperClass(), "takeCalls");
    }
    void answerRequests(bool on) { hostjvm::setStaticBool(hostjvm::activityClass(), "answerRequests", on); }
    void setHostAnswer(int functionName, int type, const char* text) {
        jstring s = text ? hostjvm::env()->NewStringUTF(text) : nullptr;
        hostjvm::callStatic(hostjvm::activityClass(), "setAnswer", "(IILjava/lang/String;)V",
                            jint(functionName), jint(type), s);
        if (s) hostjvm::env()->DeleteLocalRef(s);
    }
    // An answer of the host through the native entry, delivered on the next frame.
    void hostAnswers(int type, const std::string& text) {
        jstring s = hostjvm::env()->NewStringUTF(text.c_str());
        hostjvm::callStatic(hostjvm::activityClass(), "nativeCallIn", "(ILjava/lang/String;)V", jint(type),
                            s);
        hostjvm::env()->DeleteLocalRef(s);
        // The native entry does not handle the answer at once, so a frame has to run before a test
        // can look at the effects.
        frame();
    }
    static void frame() { Director::getInstance()->stepFrame(1 / 60.f); }

    std::vector<eng::FakeHttpTransport::Recorded> httpRequests() const { return http->requests(); }
    bool logHas(const std::string& part) const { return log.contains(part); }

    testsupport::TempDir dir_;
    jobject activity = nullptr;
    eng::FakeHttpTransport* http = nullptr;
    // Each request as the observer saw it, in order, as UTF-8 text before it becomes a Java
    // string.
    std::vector<std::string> sent;
    testsupport::LogCapture log;
};

// Each row makes one call and compares the whole text, so the order of members, the order of
// parameters and the absence of spaces are all fixed. Quotes, backslashes and line breaks must be
// escaped, while other non-ASCII letters travel unescaped.
TEST_F(HostRequestsTest, EveryRequestReachesTheHostAsItsCompactJsonText) {
    // With the automatic replies off, no answer can change the module's state between the rows.
    answerRequests(false);
    // Expected again as the second parameter of the SMS payment request.
    UserVO::userId = 77;
    ModelLocator* m = ModelLocator::getInstance();
    const std::string key = ModuleSettings::kPublicKey;
    const struct {
        std::function<void()> call;
        std::string expected;
    } rows[] = {
        {[m] { m->callOutExit(); }, R"({"functionName":0,"params":[]})"},
        {[m] { m->callOutLogin(); }, R"({"functionName":1,"params":[")" + key + R"("]})"},
        {[m] { m->callOutPayment("gold.1", 20000); }, R"({"functionName":2,"params":["gold.1",20000]})"},
        {[m] { m->callOutCommon(5, 2, 12, ""); }, R"({"functionName":5,"params":[2,12,""]})"},
        {[m] { m->callOutCache(1, "friends", "{\"a\":1}", 0); },
         R"({"functionName":9,"params":[1,"friends","{\"a\":1}",0]})"},
        {[m] { m->callVoteApp(); }, R"({"functionName":11,"params":[0,4,"com.dev.card"]})"},
        {[m] { m->callLikePage(); },
         R"({"functionName":11,"params":[0,3,"http://127.0.0.1/fb","fb-page-9"]})"},
        {[m] { m->callInfoPage("page-1", "http://127.0.0.1/p"); },
         R"({"functionName":11,"params":[0,3,"http://127.0.0.1/p","page-1"]})"},
        {[m] { m->callOutPaymentSMS(10000); }, R"({"functionName":12,"params":[10000,77]})"},
        {[m] { m->callOutUrl("http://127.0.0.1/a?q=\"x\"\\y"); },
         R"({"functionName":13,"params":["http://127.0.0.1/a?q=\"x\"\\y"]})"},
        {[m] { m->callOutCopyToBoard("Xin ch\xC3\xA0o\n"); },
         "{\"functionName\":15,\"params\":[\"Xin ch\xC3\xA0o\\n\"]}"},
        {[m] { m->callSupport(); },
         R"({"functionName":16,"params":[42,"http://127.0.0.1/fb","fb-page-9","0900 000"]})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        row.call();
        // The comparison is with a list of exactly one text, so a call that sent its request twice
        // would fail too.
        EXPECT_EQ(hostRequests(), std::vector<std::u16string>{u16(row.expected)});
    }
    // These two calls are expected to send the host nothing at all.
    m->callOutWakeLock(true);
    m->callOutCheckVersion();
    EXPECT_TRUE(hostRequests().empty());
}

TEST_F(HostRequestsTest, LoginDataAnswerFillsThePlayer) {
    ModelLocator::getInstance()->callOutLogin();
    frame();
    EXPECT_EQ(UserVO::deviceId, "__standin-0001");
    EXPECT_EQ(UserVO::name, "standin");
    EXPECT_EQ(UserVO::avatarId, 3);
    EXPECT_EQ(UserVO::gcmToken, "standin-push");

    // An answer missing one of its four members changes nothing.
    setHostAnswer(1, 1, R"({"deviceId":"other","userName":"x","avatarId":5})");
    ModelLocator::getInstance()->callOutLogin();
    frame();
    // The answer lacks the push token, and it must be refused as a whole: had its members been
    // taken one by one, the id would now be "other" and the avatar 5.
    EXPECT_EQ(UserVO::deviceId, "__standin-0001");
    EXPECT_EQ(UserVO::avatarId, 3);
}

// Follows one purchase through its stages: the request, the host's answer of type 2, the
// confirmation sent back to the host, the proof sent to the portal, and the credit call after the
// host's answer of type 100.
TEST_F(HostRequestsTest, PurchaseConfirmsWithTheHostFirstThenProvesToThePortalThenCredits) {
    http->answerPrefix("http://127.0.0.1:18082/", 200, R"({"ec":0,"msg":"ok","da":{"g":900}})");
    http->answerPrefix(std::string("http://") + ModuleSettings::kMobileLandingHost, 200, "{}");
    // Starts at a value that the real count will not have, so the check for 0 fails if the
    // confirmation is never seen.
    size_t httpAtConfirmation = 99;
    // Replaces the fixture's observer, so it has to fill sent itself. It notes how many HTTP
    // requests existed at the moment the confirmation went out.
    ModelLocator::getInstance()->setRequestObserver([&](const std::string& json) {
        sent.push_back(json);
        if (json.find("\"functionName\":100") != std::string::npos)
            httpAtConfirmation = httpRequests().size();
    });
    ModelLocator::getInstance()->callOutPayment("gold.1", 20000);
    frame();  // the purchase answer (2) arrives and is handled
    // The last parameter joins the product, the host key and the purchase token with underscores.
    const std::string confirmation = std::string(R"({"functionName":100,"params":[0,0,"gold.1_)") +
                                     ModuleSettings::kHostKey + R"(_standin-purchase"]})";
    ASSERT_EQ(hostRequests(),
              (std::vector<std::u16string>{u16(R"({"functionName":2,"params":["gold.1",20000]})"),
                                           u16(confirmation)}));
    EXPECT_EQ(httpAtConfirmation, 0u);  // nothing went to the portal before the host's confirmation
    auto requests = httpRequests();
    // Only the proof has gone out so far; the credit call waits for the host's next answer.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].url.find("method=iap"), std::string::npos);
    EXPECT_NE(requests[0].url.find("&iapSign=standin-sign"), std::string::npos);
    EXPECT_NE(requests[0].url.find("&iapToken=standin-iap"), std::string::npos);
    EXPECT_NE(requests[0].url.find("&sku=standin.sku"), std::string::npos);
    EXPECT_EQ(ModelLocator::getInstance()->getPurchaseToken(), "standin-purchase");

    frame();  // the host's credit answer (100) sends the batch at once
    requests = httpRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].type, eng::HttpRequest::Type::POST);
    // The body carries its JSON in escaped form, so the expected text is escaped the same way
    // before the search. The parameters are the product ordered, the purchase token and the credit
    // token.
    EXPECT_NE(
        requests[1].body.find(eng::HttpClient::escape(
            R"([{"functionName":"Scene.updateCredit","params":["gold.1","standin-purchase","standin-credit"]}])")),
        std::string::npos);
    // The host key never reaches the log.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find(ModuleSettings::kHostKey), std::string::npos) << line;
}

// A purchase answer is acted on only with a result of 0 and a token. The sku and the signature may
// be missing, and are then sent as empty parameters.
TEST_F(HostRequestsTest, PurchaseAnswersThatSendNothingOrAnEmptySku) {
    answerRequests(false);
    ModelLocator::getInstance()->callOutPayment("gold.2", 50000);
    // Throws away the purchase request itself, so that the loop sees only what the answers cause.
    hostRequests();
    // In turn: a result other than 0, no result, no token, and text that is not JSON.
    const char* nothing[] = {R"({"result":1,"token":"t"})", R"({"token":"t"})", R"({"result":0})", "oops"};
    for (const char* text : nothing) {
        SCOPED_TRACE(text);
        hostAnswers(2, text);
        EXPECT_TRUE(hostRequests().empty());
        EXPECT_TRUE(httpRequests().empty());
    }
    http->answerPrefix("http://127.0.0.1:18082/", 200, R"({"ec":0,"msg":"ok","da":{"g":900}})");
    hostAnswers(2, R"({"result":0,"token":"t2"})");
    // The one request is the confirmation to the host, which is sent even when the sku is missing.
    EXPECT_EQ(hostRequests().size(), 1u);
    ASSERT_EQ(httpRequests().size(), 1u);
    // The ampersand right after the equals sign shows that the parameter is present but empty.
    EXPECT_NE(httpRequests()[0].url.find("&sku=&"), std::string::npos);
    EXPECT_NE(httpRequests()[0].url.find("&iapSign=&"), std::string::npos);
}

TEST_F(HostRequestsTest, CacheAnswerRebuildsTheFriendListOnlyWhenReadAndNotUpdated) {
    // The list is rebuilt only for cache type 1 with isRead 1 and isUpdate 0. This answer fails on
    // isUpdate and the next one on its type.
    hostAnswers(9, R"({"cacheType":1,"isRead":1,"isUpdate":1,"strData":"[{\"id\":5,\"username\":\"a\"}]"})");
    hostAnswers(9, R"({"cacheType":2,"isRead":1,"isUpdate":0,"strData":"[{\"id\":5,\"username\":\"a\"}]"})");
    EXPECT_TRUE(FriendVO::friends.empty());
    hostAnswers(9,
                R"({"cacheType":1,"isRead":1,"isUpdate":0,"strData":)"
                R"("[{\"id\":5,\"displayname\":\"A\",\"username\":\"a\",\"exp\":10},{\"id\":69382350}]"})");
    ASSERT_EQ(FriendVO::friends.size(), 2u);
    // The admin came second in the data but stands first in the list, and an entry with nothing
    // but an id is accepted.
    EXPECT_EQ(FriendVO::friends[0].id, FriendVO::kAdminId);
    EXPECT_EQ(FriendVO::friends[1].displayName, "A");
    EXPECT_TRUE(FriendVO::IS_FRIEND_OF_ADMIN);
    // No friend has the id 6, so the fallback name for strangers is returned.
    EXPECT_EQ(FriendVO::getNameByUserId(6), "Nguoi la");
}

TEST_F(HostRequestsTest, PushTokenIsStoredAndDelivered) {
    http->answerPrefix("http://127.0.0.1:18083/", 200, R"({"ec":0})");
    // Starting from true lets the test see that an answer without a notiToken leaves the flag as
    // it was.
    UserVO::setNotiTokenIsSended(true);
    hostAnswers(17, R"({"other":1})");
    EXPECT_TRUE(httpRequests().empty());
    EXPECT_TRUE(UserVO::isSendNotiTokenCompleted());

    hostAnswers(17, R"({"notiToken":"push-77"})");
    EXPECT_EQ(eng::SettingsStore::getInstance()->getStringForKey("gcmToken", ""), "push-77");
    ASSERT_EQ(httpRequests().size(), 1u);
    EXPECT_NE(httpRequests()[0].url.find("method=update_gcm"), std::string::npos);
    EXPECT_NE(httpRequests()[0].url.find("&gcm=push-77"), std::string::npos);
    EXPECT_TRUE(UserVO::isSendNotiTokenCompleted());  // the portal took it
    // The token may go to the settings and the portal, but must not appear in the log.
    EXPECT_FALSE(logHas("push-77"));
}

TEST_F(HostRequestsTest, ExitAnswerEndsTheDirectorAndOddAnswersDoNothing) {
    // Answers of several types whose text is empty, broken, of the wrong shape or without the
    // needed members. None of them may cause an HTTP request or end the Director.
    const std::pair<int, const char*> odd[] = {{3, "{}"}, {100, "{}"}, {100, "[1]"},
                                               {1, ""},   {-1, "{}"},  {17, "{"}};
    for (const auto& a : odd) hostAnswers(a.first, a.second);
    EXPECT_TRUE(httpRequests().empty());
    EXPECT_FALSE(Director::getInstance()->isEnded());
    // Type 0 is the exit answer, and it works without any text.
    hostAnswers(0, "");
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

// Writes its name and the text to a list shared with other delegates, so the list shows the order
// in which they were called. It holds the list by reference, so the list must outlive it.
struct Recording : PlatformDelegate {
    Recording(int id, std::string name, std::vector<std::string>& out)
        : PlatformDelegate(id), name(std::move(name)), out(out) {}
    void platformCallBack(std::string text) override { out.push_back(name + ":" + text); }
    std::string name;
    std::vector<std::string>& out;
};

TEST_F(HostRequestsTest, SocialHelperAnswersReachEveryDelegateOfTheirIdInOrder) {
    std::vector<std::string> heard;
    Recording a(2, "a", heard), b(2, "b", heard), c(3, "c", heard);
    PlatformInterface* registry = PlatformInterface::getIns();
    registry->registerDelegate(&a);
    // Registered between the two delegates of id 2, to show that a delegate with another id is
    // passed over and does not end the search.
    registry->registerDelegate(&c);
    registry->registerDelegate(&b);

    hostjvm::setStaticBool(hostjvm::helperClass(), "answerLogin", true);
    FacebookInterface::login(2);
    frame();
    EXPECT_EQ(helperCalls(), std::vector<std::u16string>{u"login:2"});
    const std::string answer = R"({"status":"OPENED","token":"standin-social-token"})";
    EXPECT_EQ(heard, (std::vector<std::string>{"a:" + answer, "b:" + answer}));

    heard.clear();
    // A null text from Java must reach the delegate as an empty string, which gives "c:" below.
    jstring none = nullptr;
    hostjvm::callStatic(hostjvm::helperClass(), "nativeCallback", "(ILjava/lang/String;)V", jint(3), none);
    // No delegate has the id 0, so this answer must be dropped without disturbing the one before
    // it.
    hostjvm::callStatic(hostjvm::helperClass(), "nativeCallback", "(ILjava/lang/String;)V", jint(0), none);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"c:"}));

    // The delegates are locals and the registry was given their addresses, so they are taken out
    // before they go out of scope.
    registry->unregisterDelegate(&a);
    registry->unregisterDelegate(&b);
    registry->unregisterDelegate(&c);
}

// Records the callbacks by name, so the test can compare the whole sequence and would notice an
// extra failure or network callback.
struct SocialScreen : LoginDelegate {
    std::vector<std::string> calls;
    void onLoginSuccess(int userId) override { calls.push_back("onLoginSuccess:" + std::to_string(userId)); }
    void onTokenLoginSuccess(int) override { calls.push_back("onTokenLoginSuccess"); }
    void onTokenLoginFailed() override { calls.push_back("onTokenLoginFailed"); }
    void onFaceboolLogin() override { calls.push_back("onFaceboolLogin"); }
    void onNetworkProblem() override { calls.push_back("onNetworkProblem"); }
    void clearData() override { calls.push_back("clearData"); }
};

// The login takes two frames. The first hands the helper's token to the logic, which sends it to
// the portal; the second delivers the portal's answer, which reports user 31 to the screen and has
// the helper told of the registration.
TEST_F(HostRequestsTest, SocialLoginRunsThroughTheHelperAndRegistersANewAccount) {
    const std::string account = std::string("http://") + ApiAuthen::domain + "/" + ApiPortal::kPathAccount;
    http->answerPrefix(account, 200,
                       R"({"ec":0,"da":{"user_info":{"avtId":4,"displayName":"Fb","type":3},)"
                       R"("session":{"user_id":31,"token":"fb-session"},"in":1}})");
    SocialScreen screen;
    eng::RefPtr<LoginLogic> logic = LoginLogic::create();
    logic->setDelegate(&screen);
    logic->onFacebookLogin();
    frame();  // the helper's answer
    ASSERT_EQ(httpRequests().size(), 1u);
    EXPECT_NE(httpRequests()[0].url.find("&token=standin-social-token"), std::string::npos);
    frame();  // the portal's answer
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"onLoginSuccess:31"}));
    // The login type is 2 here although the portal's user_info carries type 3.
    EXPECT_EQ(UserVO::loginType, 2);
    EXPECT_EQ(helperCalls(), (std::vector<std::u16string>{u"login:2", u"onRegister"}));
    EXPECT_FALSE(logHas("standin-social-token"));
    EXPECT_FALSE(logHas("fb-session"));
    // The screen is a local variable, so the logic must not keep its address beyond the test.
    logic->setDelegate(nullptr);
}

// Calls each helper method directly and checks what arrives on the Java side. The record holds the
// id but not the photo text, and getFriendsList shows up there as getFriendList.
TEST_F(HostRequestsTest, DormantHelperCallsReachTheHelper) {
    FacebookInterface::logout(0);
    FacebookInterface::onRegister();
    FacebookInterface::publish_photo(4, "anh");
    FacebookInterface::getFriendsList(5);
    FacebookInterface::getMyProfile(6);
    // Unlike the login, the status comes back as the return value of the call, so no frame is
    // needed.
    EXPECT_EQ(FacebookInterface::getStatus(), "CLOSED");
    EXPECT_EQ(helperCalls(),
              (std::vector<std::u16string>{u"logout:0", u"onRegister", u"publish_photo:4", u"getFriendList:5",
                                           u"getMyProfile:6", u"getStatus"}));
}

}  // namespace
