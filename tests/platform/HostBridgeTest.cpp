/*
 * Checks the JNI bridge in both directions against a Java host running in the same process. A
 * request goes out through InterfaceJNI at once, but the answer is held until the director's next
 * frame, so the tests call stepFrame before they expect one and often check that nothing came
 * earlier. Besides the normal path they cover text conversion, fallbacks after null or failed
 * calls, use from a second thread, and delivery of social-login answers to delegates by id. Java
 * statics and native singletons outlive a single test, so whatever a test changes or registers
 * there is put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "JvmEnvironment.h"
#include "com/security/model/ModelLocator.h"
#include "engine/scene/Director.h"
#include "platform/FacebookInterface.h"
#include "platform/InterfaceJNI.h"
#include "platform/JniHelper.h"
#include "platform/PlatformDelegate.h"
#include "platform/PlatformInterface.h"
#include "support/LogCapture.h"

namespace {

using eng::Director;

struct Answer {
    int type;
    std::string text;
    // Kept to prove where the answer was handled, whichever thread it was given on.
    std::thread::id thread;
};

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->purge();
        hostjvm::resetHost();
        activity = hostjvm::createActivity();
        ModelLocator::getInstance()->setAnswerObserver([this](int type, const std::string& text) {
            answers.push_back({type, text, std::this_thread::get_id()});
        });
    }
    void TearDown() override {
        // The observer captured this fixture, so the locator must let go of it before the fixture
        // is destroyed.
        ModelLocator::getInstance()->setAnswerObserver(nullptr);
        InterfaceJNI::clearJavaActiveObj();
        // The test does not return to Java, which would free local references by itself, so this
        // one is deleted by hand.
        hostjvm::env()->DeleteLocalRef(activity);
        Director::getInstance()->purge();
    }

    std::vector<std::u16string> requests() {
        return hostjvm::takeStrings(hostjvm::activityClass(), "takeRequests");
    }

    bool logHas(const std::string& part) const { return log.contains(part); }

    jobject activity = nullptr;
    std::vector<Answer> answers;
    testsupport::LogCapture log;
};

TEST_F(HostBridgeTest, CallOutReachesTheActivityAndItsAnswerReachesModelLocatorOnTheGlThread) {
    ASSERT_TRUE(InterfaceJNI::hasJavaActiveObj());
    InterfaceJNI::callOut("{\"functionName\":1,\"params\":[\"KEY\"]}");
    EXPECT_EQ(requests(), std::vector<std::u16string>{u"{\"functionName\":1,\"params\":[\"KEY\"]}"});

    // The stand-in answered inside callOut; the answer waits for the GL thread's next frame.
    EXPECT_TRUE(answers.empty());
    Director::getInstance()->stepFrame(1 / 60.f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].type, 1);
    EXPECT_NE(answers[0].text.find("\"deviceId\":\"standin-0001\""), std::string::npos);
    // The test thread plays the GL thread, as it is the one that steps the frames.
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
}

TEST_F(HostBridgeTest, RequestsWithoutAnAnswerBringNothingBack) {
    InterfaceJNI::callOut("{\"functionName\":13,\"params\":[\"http://127.0.0.1/x\"]}");
    Director::getInstance()->stepFrame(1 / 60.f);
    // Shows that the request did reach the host, so the empty answers mean silence and not a
    // dropped call.
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(HostBridgeTest, SupplementaryCharactersTravelAsSurrogatePairsBothWays) {
    // Module -> host: the host sees one code point, not six modified-UTF-8 bytes.
    InterfaceJNI::callOut("{\"functionName\":13,\"params\":[\"\xF0\x9F\x98\x80\"]}");
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give D83D and its lower ten bits
    // 0x200 give DE00. The JNI functions for UTF strings use a modified form that splits such a
    // character differently, so plain UTF-8 cannot be handed to them as it is.
    EXPECT_EQ(requests(),
              std::vector<std::u16string>{u"{\"functionName\":13,\"params\":[\"\xD83D\xDE00\"]}"});

    // Host -> module, through a getter and through an answer.
    jstring name = hostjvm::newString(u"M\u00E1y \xD83C\xDCA1");
    hostjvm::setStaticString(hostjvm::activityClass(), "deviceName", name);
    // Two widths in one text: the accented letter takes two bytes and the playing card, a
    // surrogate pair in Java, takes four.
    EXPECT_EQ(InterfaceJNI::getDeviceName(), "M\xC3\xA1y \xF0\x9F\x82\xA1");

    hostjvm::callStatic(hostjvm::activityClass(), "nativeCallIn", "(ILjava/lang/String;)V", jint(17), name);
    Director::getInstance()->stepFrame(1 / 60.f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "M\xC3\xA1y \xF0\x9F\x82\xA1");

    // The field is static in the Java class and stays set after the test, so it is given plain
    // text again.
    hostjvm::setStaticString(hostjvm::activityClass(), "deviceName", hostjvm::newString(u"Stand-in host"));
    hostjvm::env()->DeleteLocalRef(name);
}

TEST_F(HostBridgeTest, StringGettersAndTheirFallbacks) {
    jclass cls = hostjvm::activityClass();
    EXPECT_EQ(InterfaceJNI::getVersionCode(), "100");
    EXPECT_EQ(InterfaceJNI::getVersionOS(), "Linux");
    EXPECT_EQ(InterfaceJNI::getDeviceId(), "standin-0001");
    EXPECT_EQ(InterfaceJNI::getSdcardPath(), "/tmp");

    // A null result takes the fallback of each getter.
    const struct {
        // Each getter has a fallback of its own, so the rows pair a Java field with the function
        // that reads it and the text expected when that field is null.
        const char* field;
        std::string (*getter)();
        const char* fallback;
    } rows[] = {
        {"versionCode", InterfaceJNI::getVersionCode, ""},
        {"deviceId", InterfaceJNI::getDeviceId, "Android"},
        {"versionOS", InterfaceJNI::getVersionOS, "Unknow"},
        {"deviceName", InterfaceJNI::getDeviceName, "AndroidUnknow"},
        {"sdcardPath", InterfaceJNI::getSdcardPath, "AndroidUnknow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        jfieldID id = hostjvm::env()->GetStaticFieldID(cls, row.field, "Ljava/lang/String;");
        // This reference keeps the original string alive while the field is null.
        jobject saved = hostjvm::env()->GetStaticObjectField(cls, id);
        hostjvm::setStaticString(cls, row.field, nullptr);
        EXPECT_EQ(row.getter(), row.fallback);
        // Put back in every round, so later rows and tests read the original value again.
        hostjvm::env()->SetStaticObjectField(cls, id, saved);
        hostjvm::env()->DeleteLocalRef(saved);
    }
    // A null string reference becomes an empty text and is not passed on to JNI.
    EXPECT_EQ(InterfaceJNI::getJString(nullptr), "");
}

TEST_F(HostBridgeTest, MissingMethodGivesTheFallbackAndLeavesNoPendingException) {
    // A failed method lookup leaves a Java error pending, and most JNI calls are not allowed until
    // it is cleared. The bridge therefore has to clear it as well as return the fallback.
    EXPECT_EQ(JniHelper::callStaticStringMethod(InterfaceJNI::kActivityClass, "getNoSuchText", "fallback"),
              "fallback");
    EXPECT_FALSE(hostjvm::env()->ExceptionCheck());
    EXPECT_TRUE(logHas("getNoSuchText"));
    // Here the lookup fails one step earlier, at the class, and must end in the same way.
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/dravik/card/NoSuchClass", "getVersionCode", "x"), "x");
    EXPECT_FALSE(hostjvm::env()->ExceptionCheck());
    // An ordinary call still works after both failures.
    EXPECT_EQ(InterfaceJNI::getVersionCode(), "100");
}

TEST_F(HostBridgeTest, AnExceptionInTheHostIsClearedAndLogged) {
    // The stand-in's parser throws NumberFormatException on a function number beyond int.
    InterfaceJNI::callOut("{\"functionName\":99999999999}");
    EXPECT_FALSE(hostjvm::env()->ExceptionCheck());
    EXPECT_TRUE(logHas("NumberFormatException"));
    InterfaceJNI::callOut("{\"functionName\":1,\"params\":[\"K\"]}");
    Director::getInstance()->stepFrame(1 / 60.f);
    // The one answer belongs to the second request: the failed one brought none, and it did not
    // block the next.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HostBridgeTest, WithoutAnActivityARequestIsDropped) {
    // TearDown clears the activity once more, so clearing it twice has to be harmless.
    InterfaceJNI::clearJavaActiveObj();
    InterfaceJNI::callOut("{\"functionName\":1,\"params\":[\"K\"]}");
    Director::getInstance()->stepFrame(1 / 60.f);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(logHas("InterfaceJNI: callOut dropped"));
}

TEST_F(HostBridgeTest, AnotherThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    JNIEnv* env = hostjvm::env();
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID activeCount = env->GetStaticMethodID(threadClass, "activeCount", "()I");
    // activeCount() sees a native thread only while it is attached to the JVM, which makes
    // attaching and detaching measurable.
    const jint before = env->CallStaticIntMethod(threadClass, activeCount);

    std::string version;
    jint during = 0;
    std::thread worker([&] {
        version = InterfaceJNI::getVersionCode();
        // A JNIEnv belongs to one thread, so the worker asks for its own and does not use the one
        // fetched above.
        JNIEnv* workerEnv = JniHelper::getEnv();
        // Counted after the worker's first bridge call, which attached it; the expected rise is
        // exactly one.
        during = workerEnv->CallStaticIntMethod(threadClass, activeCount);
        InterfaceJNI::callOut("{\"functionName\":1,\"params\":[\"K\"]}");
    });
    // Joining first makes the worker's results readable here and ends the thread, which is what
    // triggers the detach checked below.
    worker.join();

    EXPECT_EQ(version, "100");
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(env->CallStaticIntMethod(threadClass, activeCount), before);
    // The answer given on the worker thread is handled on the GL thread.
    EXPECT_TRUE(answers.empty());
    Director::getInstance()->stepFrame(1 / 60.f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    env->DeleteLocalRef(threadClass);
}

TEST_F(HostBridgeTest, AnswersAreNotLogged) {
    hostjvm::callStatic(hostjvm::activityClass(), "nativeCallIn", "(ILjava/lang/String;)V", jint(17),
                        hostjvm::newString(u"{\"notiToken\":\"CANARY-PUSH-TOKEN\"}"));
    Director::getInstance()->stepFrame(1 / 60.f);
    // Makes sure that the answer was delivered, as otherwise a log without the marker would prove
    // nothing.
    ASSERT_EQ(answers.size(), 1u);
    // The marker in the token is a word no other log line would contain, so finding it anywhere
    // means that the answer's text was written out.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("CANARY"), std::string::npos) << line;
}

// ---------------------------------------------------------------- social-login helper

class RecordingDelegate : public PlatformDelegate {
public:
    // The delegates of a test share one list, so it shows the order between them; the tag tells
    // who was called.
    RecordingDelegate(int id, std::vector<std::string>& calls, std::string tag)
        : PlatformDelegate(id), m_calls(calls), m_tag(std::move(tag)) {}
    void platformCallBack(std::string text) override { m_calls.push_back(m_tag + ":" + text); }

private:
    std::vector<std::string>& m_calls;
    std::string m_tag;
};

TEST_F(HostBridgeTest, SocialCallsReachTheHelperAndItsAnswersTheDelegatesWithThatId) {
    std::vector<std::string> calls;
    // Two delegates share id 2 and one has id 3, so the answer to login(2) must reach the first
    // and the last but not the one in between.
    RecordingDelegate first(2, calls, "first"), other(3, calls, "other"), second(2, calls, "second");
    PlatformInterface* registry = PlatformInterface::getIns();
    registry->registerDelegate(&first);
    registry->registerDelegate(&other);
    registry->registerDelegate(&second);

    FacebookInterface::login(2);
    FacebookInterface::logout(0);
    FacebookInterface::onRegister();
    EXPECT_EQ(hostjvm::takeStrings(hostjvm::helperClass(), "takeCalls"),
              (std::vector<std::u16string>{u"login:2", u"logout:0", u"onRegister"}));

    // The helper has already been called, but its answer waits for a frame like those of the
    // activity.
    EXPECT_TRUE(calls.empty());
    Director::getInstance()->stepFrame(1 / 60.f);
    const std::string answer = "{\"status\":\"OPENED\",\"token\":\"standin-social-token\"}";
    EXPECT_EQ(calls, (std::vector<std::string>{"first:" + answer, "second:" + answer}));

    // Id 0 reaches nobody; a null text arrives as "".
    calls.clear();
    hostjvm::callStatic(hostjvm::helperClass(), "nativeCallback", "(ILjava/lang/String;)V", jint(0),
                        hostjvm::newString(u"x"));
    // A Java null is turned into an empty string before the delegate sees it, so delegates need no
    // null check.
    hostjvm::callStatic(hostjvm::helperClass(), "nativeCallback", "(ILjava/lang/String;)V", jint(3), nullptr);
    Director::getInstance()->stepFrame(1 / 60.f);
    EXPECT_EQ(calls, std::vector<std::string>{"other:"});

    // The registry outlives these local delegates and would otherwise keep pointers to them.
    registry->unregisterDelegate(&first);
    registry->unregisterDelegate(&other);
    registry->unregisterDelegate(&second);
}

TEST_F(HostBridgeTest, ADelegateRegisteredTwiceHearsTwiceAndLeavesOneEntryPerUnregister) {
    std::vector<std::string> calls;
    RecordingDelegate d(2, calls, "d");
    PlatformInterface* registry = PlatformInterface::getIns();
    registry->registerDelegate(&d);
    registry->registerDelegate(&d);
    // Called directly, the registry delivers at once and no frame is needed.
    registry->CallFunctionName(2, "a");
    registry->unregisterDelegate(&d);
    registry->CallFunctionName(2, "b");
    registry->unregisterDelegate(&d);
    registry->unregisterDelegate(&d);  // absent: nothing
    registry->CallFunctionName(2, "c");
    // Two entries hear "a" twice, the one left after the first removal hears "b" once, and with
    // none left "c" reaches nobody.
    EXPECT_EQ(calls, (std::vector<std::string>{"d:a", "d:a", "d:b"}));
}

class SelfRemovingDelegate : public PlatformDelegate {
public:
    // Fixed to id 2, the same as the delegate it removes, so one answer is meant for both.
    explicit SelfRemovingDelegate(PlatformDelegate* alsoRemove) : PlatformDelegate(2), m_other(alsoRemove) {}
    void platformCallBack(std::string) override {
        ++calls;
        // Changes the registry from inside its own delivery, for itself and for the delegate whose
        // turn comes next.
        PlatformInterface::getIns()->unregisterDelegate(this);
        PlatformInterface::getIns()->unregisterDelegate(m_other);
    }
    int calls = 0;

private:
    PlatformDelegate* m_other;
};

TEST_F(HostBridgeTest, ADelegateMayUnregisterDuringTheAnswer) {
    std::vector<std::string> calls;
    RecordingDelegate later(2, calls, "later");
    SelfRemovingDelegate remover(&later);
    PlatformInterface::getIns()->registerDelegate(&remover);
    PlatformInterface::getIns()->registerDelegate(&later);
    PlatformInterface::getIns()->CallFunctionName(2, "x");
    // One call only, though the entry vanished during it. Both delegates have left the registry by
    // now, so no clean-up follows.
    EXPECT_EQ(remover.calls, 1);
    EXPECT_TRUE(calls.empty());  // removed before its turn: not called
}

}  // namespace
