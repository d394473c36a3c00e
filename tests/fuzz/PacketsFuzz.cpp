// Every receive class over arbitrary bodies: the first byte picks the class, the rest is the
// body (header bytes first) as the socket manager hands it over. A read past the end must be
// reported, never made.
#include <functional>
#include <vector>

#include "FuzzSupport.h"
#include "com/security/network/CmdRLobbyHistoryChat.h"
#include "com/security/network/CmdReceiveCashAction.h"
#include "com/security/network/CmdReceiveChangeAward.h"
#include "com/security/network/CmdReceiveChatAll.h"
#include "com/security/network/CmdReceiveDailyGiftSuccess.h"
#include "com/security/network/CmdReceiveGameConfig.h"
#include "com/security/network/CmdReceiveGetBetConfig.h"
#include "com/security/network/CmdReceiveGetPlayerInfo.h"
#include "com/security/network/CmdReceiveGiftCode.h"
#include "com/security/network/CmdReceiveNotifiText.h"
#include "com/security/network/CmdReceivePayCard.h"
#include "com/security/network/CmdReceivePingPong.h"
#include "com/security/network/CmdReceiveTranferGold.h"
#include "com/security/network/CmdReceiveUpdateGoldFromMiniGame.h"
#include "com/security/network/CmdReceiveUpdateTopUser.h"
#include "com/security/network/CmdReceiveUpdateUserScore.h"
#include "minigames/minipoker/MP_ReceiveBetConfig.h"
#include "minigames/minipoker/MP_ReceiveHistory.h"
#include "minigames/minipoker/MP_ReceiveRank.h"
#include "minigames/minipoker/MP_ReceiveRollResult.h"
#include "minigames/taixiu/TX_ChatHistory.h"
#include "minigames/taixiu/TX_NotifyChatFromServer.h"
#include "minigames/taixiu/TX_ReceiveGameInfo.h"
#include "minigames/taixiu/TX_ReceiveHistoryDetails.h"
#include "minigames/taixiu/TX_ReceiveResultDetail.h"

namespace {

using Reader = std::function<void(const char*, int)>;

// Builds the class over the body, reads it, and checks the position stayed inside.
template <class T>
Reader reader() {
    return [](const char* bytes, int length) {
        T packet(bytes, length);
        packet.parseHeader();
        packet.readData();
        fuzz::require(packet.buffer.getPosition() <= packet.buffer.getSize());
    };
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        reader<CmdRLobbyHistoryChat>(),
        reader<CmdReceiveCashAction>(),
        reader<CmdReceiveChangeAward>(),
        reader<CmdReceiveChatAll>(),
        [](const char* bytes, int length) {
            for (bool byteValue : {false, true}) {
                CmdReceiveDailyGiftSuccess packet(bytes, length, byteValue);
                packet.parseHeader();
                packet.readData();
                fuzz::require(packet.buffer.getPosition() <= packet.buffer.getSize());
            }
        },
        reader<CmdReceiveGameConfig>(),
        reader<CmdReceiveGetBetConfig>(),
        reader<CmdReceiveGetPlayerInfo>(),
        reader<CmdReceiveGiftCode>(),
        reader<CmdReceiveNotifiText>(),
        reader<CmdReceivePayCard>(),
        reader<CmdReceivePingPong>(),
        reader<CmdReceiveTranferGold>(),
        reader<CmdReceiveUpdateGoldFromMiniGame>(),
        reader<CmdReceiveUpdateTopUser>(),
        reader<CmdReceiveUpdateUserScore>(),
        reader<MP_ReceiveBetConfig>(),
        reader<MP_ReceiveHistory>(),
        reader<MP_ReceiveRank>(),
        reader<MP_ReceiveRollResult>(),
        reader<TX_ChatHistory>(),
        reader<TX_NotifyChatFromServer>(),
        reader<TX_ReceiveGameInfo>(),
        reader<TX_ReceiveHistoryDetails>(),
        reader<TX_ReceiveResultDetail>(),
    };
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<Reader>& all = readers();
    const Reader& read = all[data[0] % all.size()];
    read(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    return 0;
}
