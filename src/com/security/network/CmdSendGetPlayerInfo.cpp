/*
 * Writes the name before the avatar id; both are stored at construction and written only by
 * putData.
 */
#include "com/security/network/CmdSendGetPlayerInfo.h"

CmdSendGetPlayerInfo::CmdSendGetPlayerInfo(const std::string& name, int32_t avatar)
    : CPacket(1000), userName(name), avatarId(avatar) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendGetPlayerInfo::putData() {
    buffer.putString(userName);
    buffer.putInt(avatarId);
}
