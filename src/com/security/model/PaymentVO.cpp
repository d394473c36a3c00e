/*
 * Keeps the payment catalogue in static lists and answers lookups from them. updateByJSON loads
 * the cards, vendors, prizes and rewards from one configuration text, while parseAmout fills the
 * vendor amounts from a separate array, so the two can run in either order. Both skip rows that
 * are not objects and keep the order of the JSON. The getters walk their list from the front, so
 * the first row with an id wins, and before loading they return their fallback.
 */
#include "com/security/model/PaymentVO.h"

#include "com/security/model/VOJson.h"
#include "engine/base/Log.h"
#include "ui/StringUtil.h"

std::string PaymentVO::domain;
std::vector<st_Payment> PaymentVO::listCard;
std::vector<st_Vendor> PaymentVO::listVendor;
std::vector<st_Payment> PaymentVO::listAward;
std::vector<st_Vendor> PaymentVO::listAwardSelect;
std::vector<st_Vendor> PaymentVO::vendor_reward;
std::map<int, int64_t> PaymentVO::listEventReward;
std::vector<st_VendorAmount> PaymentVO::listAmount;

namespace {

// Rows of {t, n}; rows that are not objects are skipped.
void readVendors(const rapidjson::Value& conf, const char* key, std::vector<st_Vendor>& out) {
    const rapidjson::Value* rows = VOJson::array(conf, key);
    if (!rows) return;
    for (const rapidjson::Value& row : rows->GetArray()) {
        if (!row.IsObject()) continue;
        out.push_back({VOJson::getInt(row, "t"), VOJson::getString(row, "n")});
    }
}

std::string nameOf(const std::vector<st_Vendor>& rows, int id) {
    for (const st_Vendor& v : rows) {
        if (v.id == id) return v.name;
    }
    return "Unknow";
}

}  // namespace

bool PaymentVO::updateByJSON(const std::string& text) {
    if (text.empty()) return false;
    rapidjson::Document conf;
    if (!VOJson::parse(text, conf, "PaymentVO")) return false;
    if (!conf.IsObject()) {
        ENG_LOGW("PaymentVO: bad payment configuration: not an object");
        return false;
    }

    // The checks that return false are all above this point, so a rejected text leaves the old
    // catalogue in place. From here on, a section for which VOJson::array gives null leaves its
    // list empty.
    listCard.clear();
    listAwardSelect.clear();
    listAward.clear();
    listVendor.clear();
    vendor_reward.clear();

    if (const rapidjson::Value* rows = VOJson::array(conf, "list")) {
        for (const rapidjson::Value& row : rows->GetArray()) {
            if (!row.IsObject()) continue;
            st_Payment card;
            card.p = VOJson::getInt64(row, "p");
            card.g = VOJson::getInt64(row, "g");
            listCard.push_back(card);
        }
    }
    readVendors(conf, "vendor", listVendor);
    if (const rapidjson::Value* rows = VOJson::array(conf, "award")) {
        for (const rapidjson::Value& row : rows->GetArray()) {
            if (!row.IsObject()) continue;
            st_Payment award;
            award.id = VOJson::getInt(row, "id");
            award.p = VOJson::getInt64(row, "p");
            award.g = VOJson::getInt64(row, "g");
            // Each prize goes into both lists in the same pass, so an index into listAwardSelect
            // also fits listAward.
            listAwardSelect.push_back({award.id, StringUtil::formatMoneyNumber(award.p)});
            listAward.push_back(award);
        }
    }
    readVendors(conf, "vendor_reward", vendor_reward);
    if (const rapidjson::Value* rewards = VOJson::object(conf, "event_reward")) {
        for (const auto& m : rewards->GetObject()) {
            int32_t key = 0;
            // Member names carry the numeric ids; one that nameToInt rejects is skipped.
            if (VOJson::nameToInt(m.name, key)) listEventReward.emplace(key, VOJson::asInt64(m.value));
        }
    }
    return true;
}

void PaymentVO::parseAmout(const rapidjson::Value& array) {
    // Cleared before the type check, so a value that is not an array leaves no amounts at all.
    listAmount.clear();
    if (!array.IsArray()) return;
    for (const rapidjson::Value& row : array.GetArray()) {
        if (!row.IsObject()) continue;
        st_VendorAmount entry;
        entry.id = VOJson::getInt(row, "id");
        if (const rapidjson::Value* amounts = VOJson::array(row, "amount")) {
            for (const rapidjson::Value& a : amounts->GetArray()) {
                // Takes only integers that fit an int: from [10000, "x", 2.5] just 10000 is kept,
                // and a row without usable amounts is still stored.
                if (a.IsInt()) entry.amounts.push_back(a.GetInt());
            }
        }
        listAmount.push_back(entry);
    }
}

std::string PaymentVO::getVendorName(int id) {
    return nameOf(listVendor, id);
}

std::string PaymentVO::getVendorRewardName(int id) {
    return nameOf(vendor_reward, id);
}

int64_t PaymentVO::getPriceOfItem(int id) {
    for (const st_Payment& a : listAward) {
        if (a.id == id) return a.p;
    }
    return 0;
}

std::vector<st_Vendor> PaymentVO::getAmountByVenderId(int vendorId) {
    std::vector<st_Vendor> out;
    for (const st_VendorAmount& entry : listAmount) {
        if (entry.id != vendorId) continue;
        for (int amount : entry.amounts) out.push_back({amount, StringUtil::formatMoneyK(amount)});
        // Stops at the first row for the vendor; amounts of a later row with the same id are not
        // merged in.
        break;
    }
    return out;
}
