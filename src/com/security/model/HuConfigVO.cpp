/*
 * Parses the jackpot text and looks amounts up by the bet's decimal text: bet 100 reads member
 * "100".
 */
#include "com/security/model/HuConfigVO.h"

#include "com/security/model/VOJson.h"

std::string HuConfigVO::content;
rapidjson::Document HuConfigVO::document;

void HuConfigVO::updateByJSON(const std::string& text) {
    content = text;
    // The old document stays, but getHuByBet tests content first and returns 0.
    if (text.empty()) return;
    rapidjson::Document parsed;
    if (!VOJson::parse(text, parsed, "HuConfigVO")) parsed.SetObject();
    document.Swap(parsed);
}

double HuConfigVO::getHuByBet(int64_t bet) {
    if (content.empty() || content == "{}") return 0.0;
    const rapidjson::Value* amount = VOJson::member(document, std::to_string(bet).c_str());
    return amount ? VOJson::asDouble(*amount) : 0.0;
}
