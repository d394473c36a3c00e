#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A price row: card price and gold, or (award rows) prize id, price and gold.
struct st_Payment {
    int id = 0;     // award rows only
    int64_t p = 0;  // price
    int64_t g = 0;  // gold
};

// An id with a text: a vendor and its name, a prize and its price text, an amount and
// its money text.
struct st_Vendor {
    int id = 0;
    std::string name;
};

// The card amounts offered for one vendor.
struct st_VendorAmount {
    int id = 0;
    std::vector<int> amounts;
};

// The payment catalogue, class-wide.
class PaymentVO {
public:
    PaymentVO() {}

    static std::string domain;  // host of the payment API
    static std::vector<st_Payment> listCard;
    static std::vector<st_Vendor> listVendor;
    static std::vector<st_Payment> listAward;
    static std::vector<st_Vendor> listAwardSelect;  // prize id, price as a money text
    static std::vector<st_Vendor> vendor_reward;
    static std::map<int, int64_t> listEventReward;
    static std::vector<st_VendorAmount> listAmount;

    // The payment configuration text of the login answer. Broken JSON changes nothing.
    static bool updateByJSON(const std::string& text);
    // The remote configuration's "pay_amount": [{id, amount: [int]}].
    static void parseAmout(const rapidjson::Value& array);
    static std::string getVendorName(int id);        // "Unknow" when none
    static std::string getVendorRewardName(int id);  // "Unknow" when none
    static int64_t getPriceOfItem(int id);           // 0 when none
    // {amount, money text} for each amount of the vendor; empty when it has none.
    static std::vector<st_Vendor> getAmountByVenderId(int vendorId);
};
