/*
 * Checks how a portal request becomes a signed URL. The plain tests feed fixed values to the
 * static helpers for the signed text, digest, call id and log masking, and need no engine. The
 * PortalUrl tests build real request objects, which take over the token and the time at
 * construction, add a method and parameters, and take the result of getUrl apart. Hosts and the
 * token are static state shared between tests, so a test that changes the hosts restores them.
 */
#include <cstdint>
#include <map>
#include <string>

#include "PortalTestSupport.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPayment.h"
#include "com/security/network/ApiPortal.h"

namespace portaltest {
namespace {

// A request object with fixed standard values, for URL checks.
eng::RefPtr<ApiPortal> makeRequest() {
    eng::RefPtr<ApiPortal> api;
    api.reset(new ApiPortal());
    // The object starts with one reference and reset adds another; this drops the first, so the
    // returned RefPtr is the sole owner.
    api->release();
    return api;
}

TEST(PortalSignature, FixedVectorMatchesDigestComputedElsewhere) {
    // Signed text and digest computed with coreutils md5sum for this parameter set.
    const std::map<std::string, std::string> params = {{"k", "K3yK3yK3yK3yK3y1"},
                                                       {"v", "7"},
                                                       {"os", "1"},
                                                       {"dv", "__dev"},
                                                       {"sk", "tok en&"},
                                                       {"call_id", "123456"},
                                                       {"method", "use_giftcode"},
                                                       {"gcode", "AB C"}};
    const std::string text = ApiPortal::signedText(params);
    // Pairs are joined as name=value in key order with nothing between them, and values stay
    // unescaped: the space and the "&" of "tok en&" are signed as they are.
    EXPECT_EQ(text, "call_id=123456dv=__devgcode=AB Ck=K3yK3yK3yK3yK3y1method=use_giftcodeos=1sk=tok en&v=7");
    EXPECT_EQ(ApiPortal::md5Hex(text), "f8afa5bf3e138c5ee90b217f4cd6641a");
    EXPECT_EQ(ApiPortal::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

// The id is made from the low 32 bits read as a signed number, then made positive in 64 bits.
// 4294967301 is 2^32 + 5 and gives 5. Ids are not unique: the times 1 and 4294967295 both give 1.
TEST(PortalSignature, CallIdIsTheAbsoluteValueOfTheWrapped32BitTime) {
    struct Row {
        int64_t micros;
        int64_t callId;
    };
    const Row rows[] = {
        {0, 0},
        {1, 1},
        {2147483647, 2147483647},
        // Wraps to INT32_MIN, whose absolute value needs 64 bits.
        {2147483648LL, 2147483648LL},
        {4294967295LL, 1},  // -1
        {4294967296LL + 5, 5},
        // A 2025 wall time: its low 32 bits read -1085058496.
        {1767000000123456LL, 1085058496},
    };
    for (const Row& row : rows) EXPECT_EQ(ApiPortal::callIdFor(row.micros), row.callId) << row.micros;
}

TEST(PortalSignature, SecretValuesAreMaskedInLoggedUrls) {
    struct Row {
        std::string url;
        std::string logged;
    };
    // Whole key names are compared, so "sku" stays readable although it begins with "sk". The mask
    // has a fixed length and replaces even an empty value, so the log does not show how long a
    // secret was. The cash URL, whose first key follows "?" without "&", is handled as well.
    const Row rows[] = {
        {"http://h/p?&a=1&sk=SECRET&sig=abc", "http://h/p?&a=1&sk=***&sig=***"},
        {"http://h/p?&password=pw&username=bob", "http://h/p?&password=***&username=bob"},
        {"http://h/p?&curPass=x&newPass=y", "http://h/p?&curPass=***&newPass=***"},
        {"http://h/p?&pin=1234&seri=5678&card_type=2", "http://h/p?&pin=***&seri=***&card_type=2"},
        {"http://h/p?&iapSign=s&iapToken=t&sku=pack1", "http://h/p?&iapSign=***&iapToken=***&sku=pack1"},
        {"http://h/p?&gcm=push&token=fb", "http://h/p?&gcm=***&token=***"},
        {"http://h/p?&gcode=GIFT-1&method=use_giftcode", "http://h/p?&gcode=***&method=use_giftcode"},
        {"http://h/paaxKloxhW?method=cash_in&sk=tok&amount=5",
         "http://h/paaxKloxhW?method=cash_in&sk=***&amount=5"},
        {"http://h/p", "http://h/p"},
        {"http://h/p?&sk=", "http://h/p?&sk=***"},
    };
    for (const Row& row : rows) EXPECT_EQ(ApiPortal::maskedUrl(row.url), row.logged) << row.url;
}

class PortalUrl : public PortalTest {};

// Changing the token after construction must not reach the request: its parameters were copied
// when it was made. The method is missing until setMethodName is called.
TEST_F(PortalUrl, StandardParametersAreThoseOfConstruction) {
    eng::Clock::setWallMicros(1767225600LL * 1000000 + 42);
    UserVO::setToken("first");
    eng::RefPtr<ApiPortal> api = makeRequest();
    UserVO::setToken("second");
    const auto& params = api->getParams();
    EXPECT_EQ(params.at("k"), ModuleSettings::kApplicationKey);
    EXPECT_EQ(params.at("os"), "1");
    EXPECT_EQ(params.at("dv"), "__dev");
    EXPECT_EQ(params.at("sk"), "first");
    EXPECT_EQ(params.at("call_id"), std::to_string(ApiPortal::callIdFor(1767225600LL * 1000000 + 42)));
    EXPECT_EQ(params.count("v"), 1u);
    EXPECT_EQ(params.count("method"), 0u);
}

TEST_F(PortalUrl, QueryIsSortedEscapedAndSigned) {
    eng::RefPtr<ApiPortal> api = makeRequest();
    api->setPath(ApiPortal::kPathEvents);
    api->setMethodName("use_giftcode");
    // Covers the escaping cases: a space, a separator, a two-byte UTF-8 character escaped byte by
    // byte, and four marks that stay as they are.
    api->putParams("gcode", "a b&c\xC3\xA9~-._");
    const std::string url = api->getUrl();

    const std::string prefix = std::string("http://") + ApiPortal::domain + "/uFsLrOzldo?&";
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    const std::string query = url.substr(url.find('?') + 1);
    // Keys in byte order, never k, the signature last.
    std::vector<std::string> keys;
    // The query starts with "&", so each key lies between an "&" and the next "=". The "&" inside
    // gcode is sent as %26 and cannot be taken for a separator.
    for (size_t at = query.find('&'); at != std::string::npos; at = query.find('&', at + 1)) {
        const size_t eq = query.find('=', at);
        ASSERT_NE(eq, std::string::npos) << query;
        keys.push_back(query.substr(at + 1, eq - at - 1));
    }
    const std::vector<std::string> expected = {"call_id", "dv", "gcode", "method", "os", "sk", "v", "sig"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(queryValue(url, "gcode"), "a%20b%26c%C3%A9~-._");
    EXPECT_EQ(queryValue(url, "method"), "use_giftcode");
    const std::string sig = queryValue(url, "sig");
    EXPECT_EQ(sig.size(), 32u) << url;
    EXPECT_EQ(sig.find_first_not_of("0123456789abcdef"), std::string::npos) << url;

    // The signature covers the values unescaped, "k" included.
    std::map<std::string, std::string> signedParams = api->getParams();
    EXPECT_EQ(signedParams.at("gcode"), "a b&c\xC3\xA9~-._");
    // Recomputing from the parameters works after getUrl because the signature is not stored among
    // them.
    EXPECT_EQ(queryValue(url, "sig"), ApiPortal::md5Hex(ApiPortal::signedText(signedParams)));
    EXPECT_NE(ApiPortal::signedText(signedParams).find(std::string("k=") + ModuleSettings::kApplicationKey),
              std::string::npos);
    // The application key is part of the signed text but must not appear anywhere in the URL.
    EXPECT_EQ(url.find(ModuleSettings::kApplicationKey), std::string::npos);
}

// putParams ignores a key that is already present, which also protects standard values such as
// "sk" from being replaced. After a URL has been built, a later method name changes neither the
// URL nor its signature.
TEST_F(PortalUrl, FirstValueOfAKeyStaysAndASecondUrlSignsTheSame) {
    eng::RefPtr<ApiPortal> api = makeRequest();
    api->setMethodName("x");
    api->putParams("g", "5");
    api->putParams("g", "6");
    api->putParams("sk", "other");
    EXPECT_EQ(api->getParams().at("g"), "5");
    EXPECT_EQ(api->getParams().at("sk"), "tok");
    const std::string first = api->getUrl();
    api->setMethodName("y");
    EXPECT_EQ(api->getUrl(), first);
}

TEST_F(PortalUrl, EachServiceUsesItsHost) {
    // The hosts are statics that outlive the test. They are put back at the end, which is reached
    // even after a failed check because EXPECT, unlike ASSERT, does not leave the function.
    const std::string savedAccount = ApiAuthen::domain;
    const std::string savedPortal = ApiPortal::domain;
    const std::string savedPayment = PaymentVO::domain;
    ApiAuthen::domain = "account.test";
    ApiPortal::domain = "portal.test";
    PaymentVO::domain = "pay.test:81";

    eng::RefPtr<ApiPortal> portal = makeRequest();
    eng::RefPtr<ApiAuthen> authen;
    authen.reset(new ApiAuthen());
    authen->release();
    eng::RefPtr<ApiPayment> payment;
    payment.reset(new ApiPayment());
    payment->release();
    payment->setPath("htgaJizucX");

    EXPECT_EQ(portal->getUrl().rfind("http://portal.test/?&", 0), 0u);
    EXPECT_EQ(authen->getUrl().rfind("http://account.test/?&", 0), 0u);
    // No method name was set, so this is the one a new ApiAuthen starts with.
    EXPECT_EQ(queryValue(authen->getUrl(), "method"), "logout");
    EXPECT_EQ(payment->getUrl().rfind("http://pay.test:81/htgaJizucX?&", 0), 0u);
    // The same object now gives another URL: the payment host is read at each getUrl, and an empty
    // one falls back to the built-in host.
    PaymentVO::domain.clear();
    EXPECT_EQ(payment->getUrl().rfind(std::string("http://") + ModuleSettings::kPortalPaymentHost + "/", 0),
              0u);

    ApiAuthen::domain = savedAccount;
    ApiPortal::domain = savedPortal;
    PaymentVO::domain = savedPayment;
}

}  // namespace
}  // namespace portaltest
