/*
 * Keeps the state of the Tai Xiu game in statics shared by the whole process and reads its phase
 * lengths from the remote configuration. The helpers in the unnamed namespace build the starting
 * values, used both at static initialisation and by resetToStart().
 */
#include "com/security/model/TaiXiuVO.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/VOJson.h"

namespace {

st_TX_GameInfo initialGameInfo() {
    st_TX_GameInfo info;
    info.init();
    return info;
}

st_TX_ResultDetail initialResult() {
    st_TX_ResultDetail r;
    r.side = -1;
    return r;
}

}  // namespace

st_TX_GameInfo TaiXiuVO::gameInfo = initialGameInfo();
st_TX_ResultDetail TaiXiuVO::gameResult = initialResult();
std::vector<st_TX_ResultDetail> TaiXiuVO::history;
int TaiXiuVO::turnType = -1;
int TaiXiuVO::timeBet = -1;

// The comparison is strict: 4+4+3 = 11 is Tai, 4+3+3 = 10 is not, and an empty list sums to 0 and
// gives false.
bool TaiXiuVO::isTai(const std::vector<int8_t>& dice) {
    int sum = 0;
    for (int8_t d : dice) sum += d;
    return sum > 10;
}

void TaiXiuVO::resetResult() {
    gameResult.gameNumber = -1;
    gameResult.side = -1;
    gameResult.dice.clear();
    gameResult.bet = 0;
    gameResult.refund = 0;
    gameResult.win = 0;
}

// Leaves history as it is; resetToStart() also empties that.
void TaiXiuVO::reset() {
    turnType = -1;
    timeBet = -1;
    resetResult();
    gameInfo.clear();
}

void TaiXiuVO::resetToStart() {
    gameInfo = initialGameInfo();
    gameResult = initialResult();
    history.clear();
    turnType = -1;
    timeBet = -1;
}

int TaiXiuVO::getBetTime() {
    const rapidjson::Value* miniGame = ConfigLoader::getInstance()->getMiniGame();
    return miniGame ? readTime(*miniGame, 0) : 0;
}

int TaiXiuVO::getResultTime() {
    const rapidjson::Value* miniGame = ConfigLoader::getInstance()->getMiniGame();
    return miniGame ? readTime(*miniGame, 1) : 0;
}

int TaiXiuVO::readTime(const rapidjson::Value& miniGame, int index) {
    const rapidjson::Value* taiXiu = VOJson::object(miniGame, "TaiXiu");
    const rapidjson::Value* time = taiXiu ? VOJson::array(*taiXiu, "Time") : nullptr;
    // The index is checked for being negative before the cast, which would turn -1 into a huge
    // unsigned number.
    if (!time || index < 0 || static_cast<rapidjson::SizeType>(index) >= time->Size()) return 0;
    return VOJson::asInt((*time)[static_cast<rapidjson::SizeType>(index)]);
}
