/*
 * Sends each money request as a command packet over the game socket or as an HTTP call, depending
 * on the socket's state at that moment. The socket branches raise the waiting screen, build the
 * packet on the stack and pass it to sendPacket(). The returned Path tells only which road was
 * taken, not whether the request succeeded. cashAction() differs from the rest: it raises its
 * cover before choosing and builds its own GET request.
 */
#include "com/security/network/MoneyActions.h"

#include "com/security/model/ModelLocator.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/TextFormat.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiPayment.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/CmdSendCashAction.h"
#include "com/security/network/CmdSendChangeAward.h"
#include "com/security/network/CmdSendGiftCode.h"
#include "com/security/network/CmdSendRequestPayCard.h"
#include "com/security/network/CmdSendTranferGold.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"

namespace {
bool socketConnected() {
    return SocketEV::getInstance()->isConnecting();
}

bool gameListenerInstalled() {
    return SocketEV::getInstance()->getClientListener() != nullptr;
}

template <class Packet>
void sendPacket(Packet& packet) {
    // The payload is written before pack() runs. The packet is a local of the caller, so send()
    // must be done with the pointer by the time it returns.
    packet.putData();
    packet.pack();
    SocketEV::getInstance()->send(&packet);
}
}  // namespace

MoneyActions::Path MoneyActions::payCard(int32_t vendorId, const std::string& pin, const std::string& serial,
                                         int32_t price) {
    if (socketConnected()) {
        ScreenPort::get()->startWaitingScreen(ScreenPort::kSocketTimeOut);
        CmdSendRequestPayCard packet(vendorId, pin, serial);
        sendPacket(packet);
        return Path::Socket;
    }
    // The price travels only on this road; the socket packet has no argument for it.
    ApiPayment::create()->payCard(vendorId, pin, serial, price);
    return Path::Portal;
}

MoneyActions::Path MoneyActions::giftCode(const std::string& code) {
    if (gameListenerInstalled()) {
        ScreenPort::get()->startWaitingScreen(ScreenPort::kSocketTimeOut);
        CmdSendGiftCode packet(code);
        sendPacket(packet);
        return Path::Socket;
    }
    eng::RefPtr<ApiPortal> api;
    api.reset(new ApiPortal());
    // Gives up the reference that came with new, because api holds its own until the function
    // ends.
    api->release();
    api->giftCode(code);
    return Path::Portal;
}

MoneyActions::Path MoneyActions::changeReward(int32_t awardId, int32_t vendorId) {
    if (socketConnected()) {
        ScreenPort::get()->startWaitingScreen(ScreenPort::kSocketTimeOut);
        // The packet takes the vendor first, while this method and the portal call take the award
        // first. Both are int32_t, so the compiler would not notice a swap.
        CmdSendChangeAward packet(vendorId, awardId);
        sendPacket(packet);
        return Path::Socket;
    }
    ApiPayment::create()->changeReward(awardId, vendorId);
    return Path::Portal;
}

MoneyActions::Path MoneyActions::tranferGold(const std::string& gold, const std::string& receiver) {
    if (gameListenerInstalled()) {
        ScreenPort::get()->startWaitingScreen(ScreenPort::kSocketTimeOut);
        // Receiver first, then gold, the reverse of this method's parameters. Both are reduced to
        // numbers here, whereas the portal call below gets the strings as typed.
        CmdSendTranferGold packet(TextFormat::leadingInt(receiver), TextFormat::leadingInt(gold));
        sendPacket(packet);
        return Path::Socket;
    }
    ApiPayment::create()->tranferGold(gold, receiver);
    return Path::Portal;
}

std::string MoneyActions::cashActionUrl(int32_t amount, bool deposit) {
    const std::string host =
        PaymentVO::domain.empty() ? std::string(ModuleSettings::kPortalPaymentHost) : PaymentVO::domain;
    // Token and version are escaped so that characters such as & or + cannot break the query. An
    // amount of 500 with deposit set gives method=cash_in and amount=500.
    return "http://" + host + kCashPath + "?method=" + (deposit ? "cash_in" : "cash_out") +
           "&sk=" + eng::HttpClient::escape(UserVO::getToken()) + "&amount=" + std::to_string(amount) +
           "&os=1&v=" + eng::HttpClient::escape(ModelLocator::getVersionCode());
}

MoneyActions::Path MoneyActions::cashAction(int32_t amount, bool deposit, eng::Ref* target,
                                            eng::SEL_HttpResponse selector) {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    // On the socket road target and selector are not used, so a caller must look at the returned
    // Path before it counts on its callback.
    if (socketConnected()) {
        CmdSendCashAction packet(amount,
                                 deposit ? CmdSendCashAction::kDeposit : CmdSendCashAction::kWithdraw);
        sendPacket(packet);
        return Path::Socket;
    }
    const std::string url = cashActionUrl(amount, deposit);
    // The URL carries the user's token, so the log gets what maskedUrl() returns instead of the
    // URL itself.
    ENG_LOGI("MoneyActions: cash action: %s", ApiPortal::maskedUrl(url).c_str());
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag(kCashTag);
    request->setResponseCallback(target, selector);
    eng::HttpClient::getInstance()->send(request);
    return Path::Portal;
}
