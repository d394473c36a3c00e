#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// Collects host calls {"functionName": name, "params": [...]} for the portal's mobile landing
// endpoint and posts them together as one JSON array: 4 s after the last call was added (each
// call restarts the wait), or at once when 10 calls are waiting. Main thread only.
class ApiCallBatcher : public eng::Node {
public:
    static constexpr int kMaxPending = 10;
    static constexpr float kFlushDelay = 4.0f;
    static constexpr const char* kPath = "/mobile";
    // host[:port] of the mobile landing endpoint: the build's setting (tests and dev tools point
    // it elsewhere).
    static std::string landingHost;

    // One call's callback, kept with it and never run.
    struct Callback {
        eng::WeakRef<eng::Ref> target;
        eng::SEL_CallFuncO selector = nullptr;
    };

    ApiCallBatcher();
    ~ApiCallBatcher() override;
    const char* typeName() const override { return "ApiCallBatcher"; }

    // Appends a copy of `call` with its callback.
    void addCall(const rapidjson::Value& call, eng::Ref* target = nullptr,
                 eng::SEL_CallFuncO selector = nullptr);
    // Posts what is pending now; nothing when nothing is.
    void sendBatch();
    // The scheduled flush.
    void updateTimer(float dt);
    // Forgets pending calls and every kept callback list.
    void clear();

    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // What an answer would be handed to; it does nothing.
    void batchRequestCallback(const rapidjson::Value& value);

    size_t getPendingCount() const { return m_calls.Size(); }
    bool isTimerScheduled() const { return m_timerScheduled; }
    int getFirstBatchFlag() const { return m_firstBatch; }
    // Callback lists of batches posted and not answered yet.
    size_t getSentListCount() const { return m_sent.size(); }

    // The form body of a batch: u, a, p (the compact JSON array), r, o, each value
    // percent-encoded.
    static std::string formBody(int userId, const std::string& accessCode, const std::string& json,
                                int firstBatch, int os);

private:
    void runHttpClient(const rapidjson::Value& array);
    void cancelTimer();

    rapidjson::Document m_calls;
    std::vector<Callback> m_callbacks;
    // Newest first, by the batch number carried in the request's tag.
    std::list<std::pair<uint64_t, std::vector<Callback>>> m_sent;
    uint64_t m_nextBatch = 1;
    bool m_timerScheduled = false;
    int m_firstBatch = 1;
};
