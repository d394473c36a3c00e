/*
 * Runs one HTTP request per call and blocks the calling thread until it is answered, fails, times
 * out or is aborted. perform() makes a curl handle for the call and a Transfer on its stack; curl
 * passes that to the two callbacks, which collect the body straight into the result and watch the
 * abort flag. The limits are read while the request is set up, so a later change affects the next
 * one.
 */
#include "engine/base/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

namespace eng {
namespace {

// Points into perform()'s locals and arguments, so it is valid only during that call.
struct Transfer {
    std::vector<char>* body = nullptr;
    size_t cap = 0;
    bool overCap = false;
    const std::atomic<bool>* abort = nullptr;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before the insert, so the body stays within the cap: with a cap of 10 and 8 bytes
    // held, a block of 2 is taken and one of 3 is refused.
    if (t->body->size() + n > t->cap) {
        t->overCap = true;
        return 0;  // makes curl stop with a write error
    }
    t->body->insert(t->body->end(), data, data + n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK.
    return t->abort->load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

CurlTransport::CurlTransport() {
    static std::once_flag once;
    // curl's global set-up runs once per process, however many transports are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransportResult CurlTransport::perform(const HttpTransportRequest& request,
                                           const std::atomic<bool>& abort) {
    HttpTransportResult result;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result.error = "cannot start a transfer";
        return result;
    }
    Transfer transfer;
    transfer.body = &result.body;
    transfer.cap = m_maxAnswerBytes.load();
    transfer.abort = &abort;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_connectTimeoutMs.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_totalTimeoutMs.load()));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Loopback never goes through a proxy from the environment.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this line the abort flag would not be looked at.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (request.type == HttpRequest::Type::POST) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The explicit size lets a body with zero bytes in it go out whole. curl does not copy the
        // body, so `request` must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;  // curl's API type
    // Has to come before the cleanup, which frees the handle. The status stays 0 if no response
    // arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // An HTTP error such as 404 ends here too: done means that an answer came, not that it was a
    // good one.
    if (code == CURLE_OK) {
        result.done = true;
        result.statusCode = static_cast<int>(status);
        return result;
    }
    result.body.clear();
    result.statusCode = static_cast<int>(status);
    // Tested before the code, because curl itself reports only a write error here.
    if (transfer.overCap) {
        result.error = "answer larger than " + std::to_string(transfer.cap) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "cancelled";
    } else {
        result.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    }
    return result;
}

}  // namespace eng
