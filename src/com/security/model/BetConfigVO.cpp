/*
 * Holds the bet configuration in static lists shared by the whole program and decides whether a
 * player's gold covers a bet. updateByJSON() replaces the lists from a JSON object,
 * updateBetConfigByGame() then copies status over releaseStatus, and betConfigByGame() uses only
 * its arguments.
 */
#include "com/security/model/BetConfigVO.h"

#include <rapidjson/document.h>

#include <cstdint>

#include "com/security/model/VOJson.h"
#include "engine/base/Log.h"

std::vector<int64_t> BetConfigVO::bet;
std::vector<bool> BetConfigVO::status;
std::vector<bool> BetConfigVO::releaseStatus;
std::vector<int64_t> BetConfigVO::minbuy;
std::vector<int64_t> BetConfigVO::maxbuy;
int BetConfigVO::version = 0;

namespace {

void readMoneyList(const rapidjson::Value& doc, const char* key, std::vector<int64_t>& out) {
    const rapidjson::Value* list = VOJson::array(doc, key);
    if (!list) return;
    for (const rapidjson::Value& v : list->GetArray()) out.push_back(VOJson::asInt64(v));
}

}  // namespace

bool BetConfigVO::updateByJSON(const std::string& text) {
    if (text.empty()) return false;
    rapidjson::Document doc;
    if (!VOJson::parse(text, doc, "BetConfigVO")) return false;
    if (!doc.IsObject()) {
        ENG_LOGW("BetConfigVO: bad bet configuration: not an object");
        return false;
    }

    // Reached only with a parsed object, so rejected input leaves the previous configuration in
    // place. Clearing is needed because the readers below append.
    bet.clear();
    status.clear();
    releaseStatus.clear();
    minbuy.clear();
    maxbuy.clear();
    version = VOJson::getInt(doc, "ver");

    if (const rapidjson::Value* list = VOJson::array(doc, "status")) {
        for (const rapidjson::Value& v : list->GetArray()) {
            // Only a JSON true counts; a 1 or "true" is stored as false. releaseStatus gets the
            // same length, all true.
            status.push_back(v.IsTrue());
            releaseStatus.push_back(true);
        }
    }
    readMoneyList(doc, "bets", bet);
    // "minbuy" decides for both limits: without it "maxbuy" is not read and both lists stay empty.
    if (VOJson::member(doc, "minbuy")) {
        readMoneyList(doc, "minbuy", minbuy);
        readMoneyList(doc, "maxbuy", maxbuy);
    }
    return true;
}

void BetConfigVO::updateBetConfigByGame(const std::string&, int64_t) {
    releaseStatus = status;
}

bool BetConfigVO::betConfigByGame(const std::string& game, int64_t gold, int64_t bet) {
    int64_t factor = 0;
    if (game == "Tala" || game == "BaCay" || game == "XocDia" || game == "XocXoc") {
        factor = 5;
    } else if (game == "Binh" || game == "Samloc" || game == "TienLenDL") {
        factor = 20;
    } else if (game == "Lieng") {
        factor = 10;
    } else if (game == "TienLenTT") {
        factor = 6;
    } else {
        return false;
    }
    // bet * factor must not overflow.
    if (bet > INT64_MAX / factor) return false;
    // The product would lie below the int64_t range, so whatever gold is, it is enough.
    if (bet < INT64_MIN / factor) return true;
    // For "Lieng" the factor is 10, so a bet of 500 needs at least 5000 gold; exactly 5000 passes.
    return gold >= bet * factor;
}
