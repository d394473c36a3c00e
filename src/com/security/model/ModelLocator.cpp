/*
 * Exchanges JSON messages with the host application and acts on its answers. Requests are built by
 * hostRequest and leave through callOut; answers enter at callOutCallback, which passes each
 * handled type to its own method. A purchase spans several of these steps: callOutPayment keeps
 * the product id, onPurchase keeps the token and sends call 100, and onCredit hands the answer's s
 * to updateCredit, which sends all three as a batch call. The product id and token are therefore
 * shared state that must survive until the credit answer.
 */
#include "com/security/model/ModelLocator.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/FriendVO.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiCallBatcher.h"
#include "com/security/network/ApiPayment.h"
#include "com/security/network/ApiPortal.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/InterfaceJNI.h"

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// {"functionName":n,"params":[...]}: `params` writes the array's members.
template <class Params>
std::string hostRequest(int functionName, Params params) {
    // The callback writes only the array's members; the brackets are written here. A callback that
    // writes nothing, with function 0, gives {"functionName":0,"params":[]}.
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writer.Key("functionName");
    writer.Int(functionName);
    writer.Key("params");
    writer.StartArray();
    params(writer);
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void writeString(JsonWriter& writer, const std::string& text) {
    // The length is passed explicitly, so a text with a zero byte inside is written whole.
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

const RemoteConfig& remoteConfig() {
    return ConfigLoader::getInstance()->getRemoteConfig();
}

// A member that must be a string; null when it is missing or of another type.
const rapidjson::Value* requiredString(const rapidjson::Value& answer, const char* key) {
    const rapidjson::Value* v = VOJson::member(answer, key);
    return v && v->IsString() ? v : nullptr;
}

}  // namespace

ModelLocator* ModelLocator::getInstance() {
    // Made on the first call and not deleted here, so the pointer can be kept.
    static ModelLocator* instance = new ModelLocator();
    return instance;
}

ModelLocator::ModelLocator() : m_batcher(new ApiCallBatcher()) {}

ModelLocator::~ModelLocator() {
    // Gives back the reference the constructor got from new.
    m_batcher->release();
}

std::string ModelLocator::getVersionCode() {
    return InterfaceJNI::getVersionCode();
}

std::string ModelLocator::getDeviceName() {
    return InterfaceJNI::getDeviceName();
}

std::string ModelLocator::getVersionOS() {
    return InterfaceJNI::getVersionOS();
}

std::string ModelLocator::getDeviceId() {
    return InterfaceJNI::getDeviceId();
}

// ---------------------------------------------------------------- requests

void ModelLocator::callOut(const std::string& json) {
    // Requests may carry keys and tokens (call 100): only their size is logged.
    ENG_LOGD("ModelLocator: host request: %zu bytes", json.size());
    // The observer sees the request before the host does.
    if (m_requestObserver) m_requestObserver(json);
    InterfaceJNI::callOut(json);
}

// Does not stop the game itself; callOutCallback does that on an answer of type 0.
void ModelLocator::callOutExit() {
    callOut(hostRequest(0, [](JsonWriter&) {}));
}

void ModelLocator::callOutLogin() {
    callOut(hostRequest(1, [](JsonWriter& w) { writeString(w, ModuleSettings::kPublicKey); }));
}

void ModelLocator::callOutPayment(const std::string& productId, int value) {
    // Kept because onPurchase does not read the product from the answer; it uses this value for
    // the confirmation, and updateCredit sends it too. A second payment overwrites it.
    m_productId = productId;
    callOut(hostRequest(2, [&](JsonWriter& w) {
        writeString(w, productId);
        w.Int(value);
    }));
}

void ModelLocator::callOutCommon(int functionName, int a, int b, const std::string& text) {
    callOut(hostRequest(functionName, [&](JsonWriter& w) {
        w.Int(a);
        w.Int(b);
        writeString(w, text);
    }));
}

void ModelLocator::callOutCache(int a, const std::string& key, const std::string& data, int b) {
    // The parameters carry no names, so their order is the contract with the host: number, key,
    // data, number.
    callOut(hostRequest(9, [&](JsonWriter& w) {
        w.Int(a);
        writeString(w, key);
        writeString(w, data);
        w.Int(b);
    }));
}

// Shares function 11 with the two page calls below; the second number tells them apart, 4 here
// with one string, 3 there with a link and an id.
void ModelLocator::callVoteApp() {
    const RemoteConfig& config = remoteConfig();
    callOut(hostRequest(11, [&](JsonWriter& w) {
        w.Int(0);
        w.Int(4);
        writeString(w, config.app_id);
    }));
}

void ModelLocator::callLikePage() {
    const RemoteConfig& config = remoteConfig();
    callOut(hostRequest(11, [&](JsonWriter& w) {
        w.Int(0);
        w.Int(3);
        writeString(w, config.fb_url);
        writeString(w, config.fb_app_id);
    }));
}

// The arguments arrive as id then link but are written as link then id, the same order as in
// callLikePage.
void ModelLocator::callInfoPage(const std::string& pageId, const std::string& url) {
    callOut(hostRequest(11, [&](JsonWriter& w) {
        w.Int(0);
        w.Int(3);
        writeString(w, url);
        writeString(w, pageId);
    }));
}

void ModelLocator::callOutPaymentSMS(int value) {
    callOut(hostRequest(12, [&](JsonWriter& w) {
        w.Int(value);
        // The user id is added here from UserVO, so callers give only the value.
        w.Int(UserVO::userId);
    }));
}

void ModelLocator::callOutUrl(const std::string& url) {
    callOut(hostRequest(13, [&url](JsonWriter& w) { writeString(w, url); }));
}

void ModelLocator::callOutCopyToBoard(const std::string& text) {
    callOut(hostRequest(15, [&text](JsonWriter& w) { writeString(w, text); }));
}

void ModelLocator::callSupport() {
    const RemoteConfig& config = remoteConfig();
    callOut(hostRequest(16, [&config](JsonWriter& w) {
        w.Int(config.cskh_id);
        writeString(w, config.fb_url);
        writeString(w, config.fb_app_id);
        writeString(w, config.phone);
    }));
}

// ---------------------------------------------------------------- answers

void ModelLocator::callOutCallback(int type, const std::string& text) {
    // The text may carry tokens: only its size goes to the log.
    ENG_LOGI("ModelLocator: host answer: type %d, %zu bytes", type, text.size());
    // Runs before the filtering, so the observer sees ignored types too.
    if (m_answerObserver) m_answerObserver(type, text);
    // Handled before parsing, so the text of a type 0 answer may be empty or not JSON.
    if (type == 0) {
        eng::Director::getInstance()->end();
        return;
    }
    // Keeps the text of other types from being parsed. A new type must be added both here and in
    // the switch, or its answer is dropped.
    if (type != 1 && type != 2 && type != 9 && type != 17 && type != 100) return;

    // The document lives only until this method returns, so the handlers copy the strings they
    // keep.
    rapidjson::Document doc;
    if (!VOJson::parse(text, doc, "ModelLocator")) return;
    if (!doc.IsObject()) {
        ENG_LOGW("ModelLocator: host answer %d dropped: not a JSON object", type);
        return;
    }
    switch (type) {
        case 1:
            onLoginData(doc);
            break;
        case 2:
            onPurchase(doc);
            break;
        case 9:
            onCache(doc);
            break;
        case 17:
            onPushToken(doc);
            break;
        case 100:
            onCredit(doc);
            break;
        default:
            break;
    }
}

void ModelLocator::onLoginData(const rapidjson::Value& answer) {
    const rapidjson::Value* deviceId = requiredString(answer, "deviceId");
    const rapidjson::Value* userName = requiredString(answer, "userName");
    const rapidjson::Value* avatarId = VOJson::member(answer, "avatarId");
    const rapidjson::Value* gcmToken = requiredString(answer, "gcmToken");
    // All four members are checked before the first is stored, so UserVO never gets half of an
    // answer. Empty strings pass.
    if (!deviceId || !userName || !avatarId || !avatarId->IsInt() || !gcmToken) {
        ENG_LOGW("ModelLocator: login data dropped: a member is missing or mistyped");
        return;
    }
    // The stored id carries a prefix: "ab12" becomes "__ab12".
    UserVO::deviceId = "__" + VOJson::asString(*deviceId);
    UserVO::name = VOJson::asString(*userName);
    UserVO::avatarId = avatarId->GetInt();
    UserVO::gcmToken = VOJson::asString(*gcmToken);
}

void ModelLocator::onPurchase(const rapidjson::Value& answer) {
    const rapidjson::Value* result = VOJson::member(answer, "result");
    // Only the integer 0 counts as completed; a missing or mistyped result is treated like a
    // failed purchase.
    if (!result || !result->IsInt() || result->GetInt() != 0) {
        ENG_LOGI("ModelLocator: purchase not completed");
        return;
    }
    const rapidjson::Value* token = requiredString(answer, "token");
    if (!token) {
        ENG_LOGW("ModelLocator: purchase answer dropped: no token");
        return;
    }
    const std::string sign = VOJson::getString(answer, "sign");
    const std::string iapToken = VOJson::getString(answer, "iaptoken");
    const std::string sku = VOJson::getString(answer, "sku");
    // Stored before call 100 goes out, because updateCredit needs it when the answer to that call
    // arrives.
    m_purchaseToken = VOJson::asString(*token);

    // The host's answer to call 100 is what credits the purchase, so it goes first.
    const std::string confirmation = m_productId + "_" + ModuleSettings::kHostKey + "_" + m_purchaseToken;
    callOut(hostRequest(100, [&confirmation](JsonWriter& w) {
        w.Int(0);
        w.Int(0);
        writeString(w, confirmation);
    }));

    ApiPayment* payment = ApiPayment::create();
    payment->sendIAP(sign, iapToken, sku);
}

void ModelLocator::onCache(const rapidjson::Value& answer) {
    // The list is taken only from an answer with cacheType 1, isRead 1 and isUpdate other than 1.
    // So 1, 1, 0 goes through and 1, 1, 1 is ignored.
    if (VOJson::getInt(answer, "cacheType") != 1 || VOJson::getInt(answer, "isRead") != 1 ||
        VOJson::getInt(answer, "isUpdate") == 1)
        return;
    // strData is JSON text inside a JSON string, so it is parsed a second time there.
    FriendVO::updateByJSON(VOJson::getString(answer, "strData"));
}

void ModelLocator::onPushToken(const rapidjson::Value& answer) {
    const rapidjson::Value* token = requiredString(answer, "notiToken");
    if (!token) return;
    const std::string value = VOJson::asString(*token);
    UserVO::setNotificationToken(value);
    // Cleared before the request is made, so nothing the request does to the flag is undone here.
    UserVO::setNotiTokenIsSended(false);
    ApiPortal::sendRequestNotificationToken(value);
}

void ModelLocator::onCredit(const rapidjson::Value& answer) {
    const rapidjson::Value* s = requiredString(answer, "s");
    if (!s) {
        ENG_LOGW("ModelLocator: credit answer dropped: no s");
        return;
    }
    updateCredit(VOJson::asString(*s));
}

// ---------------------------------------------------------------- batch calls

void ModelLocator::updateCredit(const std::string& s) {
    rapidjson::Document call(rapidjson::kObjectType);
    auto& a = call.GetAllocator();
    rapidjson::Value params(rapidjson::kArrayType);
    // The allocator argument makes RapidJSON copy the text into the call. The literal names below
    // are only referenced, which is enough as literals outlive the document.
    params.PushBack(rapidjson::Value(m_productId.c_str(), a), a);
    params.PushBack(rapidjson::Value(m_purchaseToken.c_str(), a), a);
    params.PushBack(rapidjson::Value(s.c_str(), a), a);
    call.AddMember("functionName", "Scene.updateCredit", a);
    // AddMember moves the array, leaving params null afterwards.
    call.AddMember("params", params, a);
    m_batcher->addCall(call, this, callfuncO_selector(ModelLocator::updateCreditResult));
    m_batcher->sendBatch();
}

// Adds the call to the batch without sending it; unlike updateCredit, it does not call
// sendBatch().
void ModelLocator::getPaymentData(int value) {
    rapidjson::Document call(rapidjson::kObjectType);
    auto& a = call.GetAllocator();
    rapidjson::Value params(rapidjson::kArrayType);
    params.PushBack(value, a);
    params.PushBack(0, a);
    call.AddMember("functionName", "Payment.getPaymentUrl", a);
    call.AddMember("params", params, a);
    m_batcher->addCall(call, this, callfuncO_selector(ModelLocator::getPaymentDataResult));
}

// The batcher keeps these with their calls but never runs them; no answer data reaches them.
void ModelLocator::updateCreditResult(eng::Ref* /*sender*/) {
    onUpdateCreditResult(nullptr);
}

void ModelLocator::getPaymentDataResult(eng::Ref* /*sender*/) {
    onPaymentDataResult(nullptr);
}

void ModelLocator::onUpdateCreditResult(const rapidjson::Value* data) {
    // Without data, or with a result of 0 or less, no message is shown.
    if (!data || VOJson::getInt(*data, "result") <= 0) return;
    ConfigLoader* config = ConfigLoader::getInstance();
    showErrorMessage(config->CFS("c_m12a"), config->CFS("c_m5"));
}

void ModelLocator::onPaymentDataResult(const rapidjson::Value* data) {
    if (!data || !data->IsObject()) return;
    // The "data" text takes the place of the product id, so callOutPayment also stores it for the
    // later purchase steps.
    callOutPayment(VOJson::getString(*data, "data"), VOJson::getInt(*data, "pi"));
}

void ModelLocator::showErrorMessage(const std::string& text, const std::string& title) {
    // The engine has no native message box: the module's own dialog shows the text.
    ENG_LOGW("ModelLocator: %s", eng::logEscape(title).c_str());
    // The dialog gets the text alone; the title goes only to the log.
    ScreenPort::get()->showMessageDialog(text);
}
