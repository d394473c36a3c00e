/*
 * Hands each packet to the recorder if one is set and otherwise to the socket connection, never to
 * both; the recorder starts out empty.
 */
#include "ui/SocketSend.h"

#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"

namespace {
SocketSend::Recorder& recorder() {
    static SocketSend::Recorder r;
    return r;
}
}  // namespace

void SocketSend::send(CPacket& packet) {
    if (recorder()) {
        recorder()(packet);
        return;
    }
    SocketEV::getInstance()->send(&packet);
}

void SocketSend::setRecorder(Recorder r) {
    recorder() = std::move(r);
}
