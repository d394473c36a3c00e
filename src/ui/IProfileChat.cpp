#include "ui/IProfileChat.h"

#include "ui/GameChat.h"

IProfileChat::~IProfileChat() {
    // Copied: forgetting changes the list.
    const std::vector<GameChat*> holders = m_heldBy;
    for (GameChat* chat : holders) chat->forget(this);
}
