/*
 * Shows one preset phrase as a grid cell and sends it as a CmdSendChatMessage when asked. The
 * static chatSample list is shared by all grids and is empty until reloadData has run, which turns
 * the game's message keys into texts through ConfigLoader.
 */
#include "ui/ChatTextItem.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/network/SocketEV.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/CmdSendChatMessage.h"
#include "ui/PresetTextList.h"
#include "ui/SocketSend.h"

using namespace eng;

std::vector<std::string> ChatTextItem::chatSample;

std::vector<std::string> ChatTextItem::phraseKeys(const std::string& gameKey) {
    // "Tala" gets six keys of its own, c_m1111_tl_0 to c_m1111_tl_5, followed by the list for the
    // empty key; other games take their PresetTextList keys unchanged.
    if (gameKey != "Tala") return PresetTextList::phraseKeys(gameKey);
    std::vector<std::string> keys;
    for (int i = 0; i < 6; ++i) keys.push_back("c_m1111_tl_" + std::to_string(i));
    const std::vector<std::string> common = PresetTextList::phraseKeys("");
    keys.insert(keys.end(), common.begin(), common.end());
    return keys;
}

void ChatTextItem::reloadData() {
    // Emptied first, so a second login replaces the phrases and does not append to them.
    chatSample.clear();
    for (const std::string& key : phraseKeys(SocketEV::getInstance()->getGameId()))
        chatSample.push_back(ConfigLoader::getInstance()->CFS(key));
}

float ChatTextItem::cellWidth() {
    return Director::getInstance()->getWinSize().width / 3;
}

ChatTextItem* ChatTextItem::create(const std::string& text) {
    return createRef<ChatTextItem>(text);
}

bool ChatTextItem::init(const std::string& text) {
    if (!ChatItem::init()) return false;
    const Size size(cellWidth(), kHeight);
    setContentSize(size);
    if (Scale9Sprite* plate = Scale9Sprite::create("contentUI/common/chat/chatitem_bg.9.png")) {
        plate->setPreferredSize(size);
        plate->setAnchorPoint(Vec2(0, 0));
        plate->setPosition(0, 0);
        addChild(plate);
    }
    // The text is 30 narrower than the plate, which leaves 15 free on each side as the label is
    // centred.
    m_label = Label::create("", "fonts/UTMNeoSansIntel.ttf", kFontSize, Size(size.width - 30, 0),
                            TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (m_label) {
        m_label->setPosition(size.width / 2, size.height / 2);
        addChild(m_label);
    }
    setText(text);
    return true;
}

void ChatTextItem::setText(const std::string& text) {
    // Kept apart from the label, so sendContent has the phrase even if the label could not be
    // created.
    m_text = text;
    if (m_label) m_label->setString(text);
}

void ChatTextItem::sendContent() {
    CmdSendChatMessage line(m_text);
    line.putData();
    SocketSend::send(line);
}
