/*
 * Collects host calls into a JSON array and posts them together as one form. addCall() queues a
 * call and restarts a short timer; a full queue or the timer's end leads to sendBatch(). There the
 * callbacks move to m_sent under a batch number, which travels as the request's tag so that the
 * answer can be matched to its entry.
 */
#include "com/security/network/ApiCallBatcher.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "com/security/model/ModuleSettings.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {
eng::Scheduler* directorScheduler() {
    return eng::Director::getInstance()->getScheduler();
}
}  // namespace

std::string ApiCallBatcher::landingHost = ModuleSettings::kMobileLandingHost;

ApiCallBatcher::ApiCallBatcher() {
    // A new document is null, and PushBack() needs an array.
    m_calls.SetArray();
}

ApiCallBatcher::~ApiCallBatcher() = default;

void ApiCallBatcher::cancelTimer() {
    if (m_timerScheduled)
        directorScheduler()->unschedule(schedule_selector(ApiCallBatcher::updateTimer), this);
    m_timerScheduled = false;
}

void ApiCallBatcher::addCall(const rapidjson::Value& call, eng::Ref* target, eng::SEL_CallFuncO selector) {
    // A deep copy into this document's own allocator, so the queued call does not depend on the
    // caller's document.
    rapidjson::Value copy(call, m_calls.GetAllocator());
    m_calls.PushBack(copy, m_calls.GetAllocator());
    Callback callback;
    callback.target.reset(target);
    callback.selector = selector;
    // Pushed in step with m_calls, so a callback has the same index as its call.
    m_callbacks.push_back(std::move(callback));

    if (m_calls.Size() < static_cast<rapidjson::SizeType>(kMaxPending)) {
        // Each new call restarts the delay, so a batch goes out kFlushDelay after the last call,
        // not the first. Reaching kMaxPending sends at once, which bounds the wait under a steady
        // stream.
        cancelTimer();
        directorScheduler()->schedule(this, schedule_selector(ApiCallBatcher::updateTimer), 0.0f, 0,
                                      kFlushDelay, false);
        m_timerScheduled = true;
        return;
    }
    cancelTimer();
    sendBatch();
}

void ApiCallBatcher::updateTimer(float) {
    // The timer runs once; this also resets the flag, so the next addCall() starts from a clean
    // state.
    cancelTimer();
    sendBatch();
}

void ApiCallBatcher::sendBatch() {
    // The timer can still fire after clear() has emptied the queue; nothing is posted then.
    if (m_calls.Empty()) return;
    // Has to precede runHttpClient(), which takes the tag from the front entry.
    m_sent.emplace_front(m_nextBatch++, std::move(m_callbacks));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // batch.
    m_callbacks.clear();
    runHttpClient(m_calls);
    // A fresh document also frees the pool of the calls just posted.
    rapidjson::Document fresh;
    fresh.SetArray();
    m_calls.Swap(fresh);
}

// Drops the queued calls and the callback lists of batches already posted. A late answer to one of
// those finds no matching tag and erases nothing.
void ApiCallBatcher::clear() {
    rapidjson::Document fresh;
    fresh.SetArray();
    m_calls.Swap(fresh);
    m_callbacks.clear();
    m_sent.clear();
}

std::string ApiCallBatcher::formBody(int userId, const std::string& accessCode, const std::string& json,
                                     int firstBatch, int os) {
    using eng::HttpClient;
    // Each value is escaped, since an "&" or "=" within the JSON text would otherwise split the
    // form fields.
    return "u=" + HttpClient::escape(std::to_string(userId)) + "&a=" + HttpClient::escape(accessCode) +
           "&p=" + HttpClient::escape(json) + "&r=" + HttpClient::escape(std::to_string(firstBatch)) +
           "&o=" + HttpClient::escape(std::to_string(os));
}

void ApiCallBatcher::runHttpClient(const rapidjson::Value& array) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    array.Accept(writer);
    // User id and access code are read at posting time, so calls queued before they changed go out
    // with the current ones.
    const std::string body =
        formBody(UserVO::userId, UserVO::accessCode, std::string(text.GetString(), text.GetSize()),
                 m_firstBatch, UserVO::os);

    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl("http://" + landingHost + kPath);
    request->setRequestType(eng::HttpRequest::Type::POST);
    request->setRequestData(body.data(), body.size());
    request->setTag(std::to_string(m_sent.front().first));
    request->setResponseCallback(this, httpresponse_selector(ApiCallBatcher::onHttpRequestCompleted));
    ENG_LOGI("ApiCallBatcher: posting %u calls", static_cast<unsigned>(array.Size()));
    eng::HttpClient::getInstance()->send(request);
    // Cleared after the body was built, so this batch still carries the old value. While the user
    // id is 0 the value is kept for later batches.
    if (UserVO::userId != 0) m_firstBatch = 0;
}

void ApiCallBatcher::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // The batch is answered: its callback list is no longer needed.
    if (response != nullptr && response->getHttpRequest() != nullptr) {
        // Matching by tag instead of position allows answers to arrive in another order than the
        // batches were sent.
        const std::string& tag = response->getHttpRequest()->getTag();
        for (auto it = m_sent.begin(); it != m_sent.end(); ++it) {
            if (std::to_string(it->first) == tag) {
                m_sent.erase(it);
                // Leaves the loop at once, because erasing has made the iterator invalid.
                break;
            }
        }
    }
    // Checked after the entry is removed, so a failed request does not leave its callbacks behind;
    // its calls are not sent again.
    if (response == nullptr || !response->isSucceed()) return;
    rapidjson::Document doc;
    if (VOJson::parse(response->getResponseDataString(), doc, "ApiCallBatcher")) batchRequestCallback(doc);
}

void ApiCallBatcher::batchRequestCallback(const rapidjson::Value&) {}
