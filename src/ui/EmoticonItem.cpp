/*
 * Shows one emoticon picture in a chat cell and sends its id to the server when chosen.
 */
#include "ui/EmoticonItem.h"

#include "com/security/network/CPacket.h"
#include "engine/sprites/Sprite.h"
#include "ui/EmoticonSpr.h"
#include "ui/SocketSend.h"

using namespace eng;

namespace {
constexpr int kEmoticonCommand = 3001;
}

EmoticonItem* EmoticonItem::create(int id) {
    return createRef<EmoticonItem>(id);
}

bool EmoticonItem::init(int id) {
    if (!ChatItem::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    setEmoticon(id);
    return true;
}

void EmoticonItem::setEmoticon(int id) {
    m_id = id;
    // The old picture goes first, so a recycled cell does not stack two. If the new one fails to
    // load, the cell stays blank but keeps the id.
    if (m_image) m_image->removeFromParentAndCleanup(true);
    m_image = Sprite::create(EmoticonSpr::imagePath(id));
    if (!m_image) return;
    m_image->setAnchorPoint(Vec2(0, 0));
    m_image->setPosition(15, 0);
    addChild(m_image);
}

void EmoticonItem::sendContent() {
    CPacket emoticon(1000);
    emoticon.commandId = kEmoticonCommand;
    emoticon.controllerId = 1;
    // The id travels as one signed byte, so it must not exceed 127.
    emoticon.buffer.putByte(static_cast<int8_t>(m_id));
    emoticon.buffer.putByte(0);
    emoticon.pack();
    SocketSend::send(emoticon);
}
