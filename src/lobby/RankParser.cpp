/*
 * Turns the JSON answers of the portal into vectors of st_Rank. Both parsers let rows check the
 * body and find the array, collect the rows in a local vector, and swap it into the caller's at
 * the end.
 */
#include "lobby/RankParser.h"

#include "com/security/model/VOJson.h"
#include "engine/base/Log.h"

namespace {
// The result points into doc, so the caller owns the document and must keep it alive while reading
// rows.
const rapidjson::Value* rows(const std::string& body, rapidjson::Document& doc, const char* key) {
    if (!VOJson::parse(body, doc, "RankParser")) return nullptr;
    if (!doc.IsObject()) {
        ENG_LOGW("RankParser: answer is not an object");
        return nullptr;
    }
    const rapidjson::Value* list = VOJson::array(doc, key);
    if (!list) ENG_LOGW("RankParser: answer has no \"%s\" array", key);
    return list;
}
}  // namespace

bool RankParser::parseTopGame(const std::string& body, std::vector<st_Rank>& out) {
    rapidjson::Document doc;
    const rapidjson::Value* list = rows(body, doc, "data");
    if (!list) return false;
    std::vector<st_Rank> ranks;
    // Skipped elements leave no gap: an object, a number and an object give two rows.
    for (const rapidjson::Value& item : list->GetArray()) {
        if (!item.IsObject()) continue;
        st_Rank r;
        r.rank = VOJson::getInt(item, "id");
        r.userId = r.rank;
        r.name = VOJson::getString(item, "name");
        r.gold = VOJson::getInt64(item, "gold");
        r.avatar = VOJson::getString(item, "avt");
        ranks.push_back(r);
    }
    // The swap replaces the caller's earlier rows rather than adding to them; an empty array
    // leaves out empty.
    out.swap(ranks);
    return true;
}

bool RankParser::parseTopGold(const std::string& body, std::vector<st_Rank>& out) {
    rapidjson::Document doc;
    const rapidjson::Value* list = rows(body, doc, "row");
    if (!list) return false;
    std::vector<st_Rank> ranks;
    for (const rapidjson::Value& item : list->GetArray()) {
        if (!item.IsObject()) continue;
        // This answer carries no rank, so r.rank keeps what st_Rank starts with; the order of the
        // rows is preserved.
        st_Rank r;
        r.userId = VOJson::getInt(item, "uid");
        r.gold = VOJson::getInt64(item, "gold");
        r.name = VOJson::getString(item, "name");
        r.avatarId = VOJson::getInt(item, "avtId");
        // Only 0 is replaced: 0 becomes 1, while 7 stays 7.
        if (r.avatarId == 0) r.avatarId = 1;
        r.avatar = VOJson::getString(item, "avtUrl");
        ranks.push_back(r);
    }
    out.swap(ranks);
    return true;
}
