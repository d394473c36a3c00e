/*
 * Drives ApiCallBatcher through a scripted fake transport and a clock that the tests advance by
 * hand. Calls are queued with add(), a flush comes from the timer, from the tenth call or from a
 * direct sendBatch(), and the posted form body is then split and decoded for checking. The tests
 * fix when a post happens, what its five form fields hold, and when callback lists and the batcher
 * itself are let go. Answers arrive only when a test delivers them, so the state between post and
 * answer can be checked too.
 */
#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "PortalTestSupport.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/network/ApiCallBatcher.h"

namespace portaltest {
namespace {

// Built anew on each call because landingHost is a variable that can be pointed elsewhere.
std::string landingUrl() {
    return "http://" + ApiCallBatcher::landingHost + ApiCallBatcher::kPath;
}

// Percent-decoding of one form value.
std::string decode(const std::string& text) {
    // A "%" with fewer than two characters after it is copied as it stands. "+" is not turned into
    // a space, so "1%2B2" gives "1+2" and a raw "+" would stay visible to the tests.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The form fields of a posted body, split at "&" and decoded.
std::map<std::string, std::string> fields(const std::string& body) {
    std::map<std::string, std::string> out;
    size_t pos = 0;
    // The <= lets an empty body or a trailing "&" yield one more, empty pair. For "u=7&a=" the
    // pairs start at 0 and 4, then pos becomes 7 and the loop ends.
    while (pos <= body.size()) {
        size_t end = body.find('&', pos);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(pos, end - pos);
        const size_t eq = pair.find('=');
        // Splitting happens before decoding, so an encoded "&" or "=" inside a value cannot cut
        // it. A pair without "=" becomes a key with an empty value, and a repeated key keeps its
        // last value.
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
        pos = end + 1;
    }
    return out;
}

class Batcher : public PortalTest {
public:
    void SetUp() override {
        PortalTest::SetUp();
        batcher.reset(new ApiCallBatcher());
        // The RefPtr holds its own reference, so the one from construction is given back. Without
        // this, batcher.reset() would never free the object and the lifetime test below would
        // fail.
        batcher->release();
        fake->answer(landingUrl(), 200, R"({"ok":1})");
    }
    void TearDown() override {
        batcher.reset();
        PortalTest::TearDown();
    }

    void add(const std::string& name, const std::string& param = "x") {
        // The document is gone when add() returns while the post may come seconds later, so
        // addCall() must not keep pointers into it.
        rapidjson::Document call;
        call.SetObject();
        call.AddMember("functionName", rapidjson::Value(name.c_str(), call.GetAllocator()),
                       call.GetAllocator());
        rapidjson::Value params(rapidjson::kArrayType);
        params.PushBack(rapidjson::Value(param.c_str(), call.GetAllocator()), call.GetAllocator());
        call.AddMember("params", params, call.GetAllocator());
        batcher->addCall(call);
    }
    size_t posts() const { return fake->requests().size(); }
    std::map<std::string, std::string> post(size_t i) const { return fields(fake->requests().at(i).body); }
    static void advance(float seconds) { director()->advance(seconds, kFrame); }

    eng::RefPtr<ApiCallBatcher> batcher;
};

TEST_F(Batcher, EachCallRestartsTheFourSecondWait) {
    add("a");
    advance(1.0f);
    add("b");
    advance(1.0f);
    add("c");
    // The calls come at 0, 1 and 2 s, so the flush is due at 6 s. At 5.9 s nothing may be out, and
    // at 6.1 s all three go in one post. A wait counted from the first call would have posted at 4
    // s.
    advance(3.9f);
    EXPECT_EQ(posts(), 0u);
    advance(0.2f);
    ASSERT_EQ(posts(), 1u);
    EXPECT_EQ(fake->requests()[0].type, eng::HttpRequest::Type::POST);
    EXPECT_EQ(post(0)["p"], R"([{"functionName":"a","params":["x"]},{"functionName":"b","params":["x"]},)"
                            R"({"functionName":"c","params":["x"]}])");
    EXPECT_FALSE(batcher->isTimerScheduled());
    EXPECT_EQ(batcher->getPendingCount(), 0u);
    // With the timer gone and the queue empty, more time must not bring an empty post.
    advance(10.0f);
    EXPECT_EQ(posts(), 1u);
}

TEST_F(Batcher, TheTenthCallPostsAtOnceAndTheEleventhWaitsAgain) {
    for (int i = 0; i < 9; ++i) add("c" + std::to_string(i));
    EXPECT_EQ(posts(), 0u);
    // No time passes before the next check, so the tenth call itself has to post, and it must also
    // drop the wait that the first nine started.
    add("c9");
    ASSERT_EQ(posts(), 1u);
    EXPECT_FALSE(batcher->isTimerScheduled());
    rapidjson::Document sent;
    sent.Parse(post(0)["p"].c_str());
    ASSERT_TRUE(sent.IsArray());
    EXPECT_EQ(sent.Size(), 10u);
    // The eleventh call opens a new batch with a full wait of its own: nothing at 3.9 s, one post
    // at 4.1 s that holds only this call.
    add("c10");
    advance(3.9f);
    EXPECT_EQ(posts(), 1u);
    advance(0.2f);
    ASSERT_EQ(posts(), 2u);
    EXPECT_EQ(post(1)["p"], R"([{"functionName":"c10","params":["x"]}])");
}

TEST_F(Batcher, NothingPendingPostsNothing) {
    batcher->sendBatch();
    advance(5.0f);
    EXPECT_EQ(posts(), 0u);
}

TEST_F(Batcher, FirstBatchFlagDropsAfterTheFirstPostWithAUser) {
    struct Step {
        int userId;
        std::string r;
    };
    // The flag stays "1" while the user id is 0, and the first post with user 42 still carries it.
    // After that it is "0" for good, even when the id returns to 0 in the last step.
    const Step steps[] = {{0, "1"}, {0, "1"}, {42, "1"}, {42, "0"}, {0, "0"}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        UserVO::userId = steps[i].userId;
        add("f");
        batcher->sendBatch();
        ASSERT_EQ(posts(), i + 1);
        auto form = post(i);
        EXPECT_EQ(form["r"], steps[i].r) << i;
        EXPECT_EQ(form["u"], std::to_string(steps[i].userId));
        EXPECT_EQ(form["a"], "");
        EXPECT_EQ(form["o"], "0");
    }
}

TEST_F(Batcher, FormValuesAreEncodedSoAmpersandAndPlusSurvive) {
    UserVO::userId = 7;
    UserVO::accessCode = "a&c=1+2";
    // The text mixes the form's own separators with a space and a percent sign, so a value encoded
    // once too few or once too often would not come back equal.
    add("Scene.updateCredit", "1 & 2 + 3 = %");
    batcher->sendBatch();
    ASSERT_EQ(posts(), 1u);
    const std::string raw = fake->requests()[0].body;
    // Five fields exactly: nothing inside a value splits the body.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '&'), 4) << raw;
    // Form decoders read "+" as a space, so a literal plus has to travel as %2B.
    EXPECT_EQ(raw.find('+'), std::string::npos);
    // rfind with position 0 is a starts-with test; it pins the field order and the exact escapes
    // for "&", "=" and "+".
    EXPECT_EQ(raw.rfind("u=7&a=a%26c%3D1%2B2&p=", 0), 0u) << raw;
    auto form = post(0);
    EXPECT_EQ(form["a"], "a&c=1+2");
    EXPECT_EQ(form["p"], R"([{"functionName":"Scene.updateCredit","params":["1 & 2 + 3 = %"]}])");
    // A body of kept characters only goes out as it stands.
    EXPECT_EQ(ApiCallBatcher::formBody(3, "abc", "x", 1, 1), "u=3&a=abc&p=x&r=1&o=1");
}

TEST_F(Batcher, SentCallbackListsAreFreedOnTheAnswerAndNeverRun) {
    struct Target : eng::Ref {
        int runs = 0;
        void onCall(eng::Ref*) { ++runs; }
    };
    eng::RefPtr<Target> target;
    target.reset(new Target());
    target->release();
    rapidjson::Document call;
    call.Parse(R"({"functionName":"f","params":[]})");
    batcher->addCall(call, target.get(), callfuncO_selector(Target::onCall));
    batcher->sendBatch();
    EXPECT_EQ(batcher->getSentListCount(), 1u);
    // The landing URL fails from here on, so the list count must return to zero after a failed
    // request as well as after an answer.
    fake->failUrl(landingUrl());
    batcher->addCall(call, target.get(), callfuncO_selector(Target::onCall));
    batcher->sendBatch();
    EXPECT_EQ(batcher->getSentListCount(), 2u);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(batcher->getSentListCount(), 0u);
    EXPECT_EQ(target->runs, 0);
    // A target freed while its call is pending is only forgotten.
    batcher->addCall(call, target.get(), callfuncO_selector(Target::onCall));
    target.reset();
    batcher->sendBatch();
    ASSERT_TRUE(deliverAll());
}

TEST_F(Batcher, ABatcherFreedWhileItsPostIsInFlightIsKeptForTheAnswer) {
    add("f");
    batcher->sendBatch();
    // The weak reference does not keep the batcher alive; it only shows whether something else
    // still does.
    eng::WeakRef<ApiCallBatcher> weak(batcher.get());
    batcher.reset();
    EXPECT_TRUE(weak);
    ASSERT_TRUE(deliverAll());
    // The flush still scheduled holds it too; it then finds nothing to post.
    advance(4.1f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(posts(), 1u);
}

}  // namespace
}  // namespace portaltest
