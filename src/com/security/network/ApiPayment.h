#pragma once

#include <string>

#include "com/security/network/ApiPortal.h"

// The portal's payment and exchange services, on the payment host ("pd", PaymentVO::domain).
// The money calls show the 32 s waiting cover; their answers show the portal's message and
// update the gold.
class ApiPayment : public ApiPortal {
public:
    ApiPayment() = default;
    // Autoreleased: the object lives as long as the request it sends.
    static ApiPayment* create();

    std::string getUrl() override;

    // Exchange history ("history"): fills HistoryVO and tells the screens the list changed.
    void getHistory();
    // Prize exchange ("change_award").
    void changeReward(int awardId, int vendorId);
    // Gold transfer ("tranfer_gold"): g = gold, uid = receiver, as typed.
    void tranferGold(const std::string& gold, const std::string& uid);
    // Card top-up ("pay_card"); the card price is sent only in the new payment mode.
    void payCard(int cardType, const std::string& pin, const std::string& seri, int price);
    // In-app purchase check ("iap"), built on a request object of its own; the answer comes
    // back to this object.
    void sendIAP(const std::string& sign, const std::string& token, const std::string& sku);

    void onHistoryResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onChangeRewardResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onTranferGoldResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onPayCardResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onIAPResponse(eng::HttpClient* client, eng::HttpResponse* response);

private:
    // The money answers: message, gold update on `successEc`, "c_m1012" after the message on -7,
    // "c_m1015" without an answer.
    void handleMoneyAnswer(eng::HttpResponse* response, const char* who, int successEc);
};
