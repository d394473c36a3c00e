#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Node;
}
class GameChat;

// What a seat offers the table chat: an emoticon or a text bubble over it, and where it is.
// A seat that goes takes itself out of every table list that holds it.
class IProfileChat {
public:
    IProfileChat() = default;
    IProfileChat(const IProfileChat&) = delete;
    IProfileChat& operator=(const IProfileChat&) = delete;
    virtual ~IProfileChat();

    virtual void showEmoticon(eng::Node* node) = 0;
    virtual void showChatText(eng::Node* node) = 0;
    // The seat's origin in world coordinates.
    virtual eng::Vec2 getPos() = 0;

private:
    friend class GameChat;
    std::vector<GameChat*> m_heldBy;
};
