/*
 * Keeps a table's seats by chair and sends emoticons and text bubbles to them. The link runs both
 * ways: m_profiles names the seats, and each seat's m_heldBy names the lists holding it.
 * setProfile, forget and the destructor change both sides together, so whichever object goes first
 * can remove itself from the other. Bubble calls turn a table position into a style, then hand the
 * finished node to the seat.
 */
#include "ui/GameChat.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "ui/ChatTextSpr.h"
#include "ui/EmoticonSpr.h"

namespace {

// N comes from the array itself, so a table can grow without a bound to update; positions outside
// it get `other`.
template <size_t N>
int styleOf(const int (&table)[N], int position, int other) {
    return position >= 0 && static_cast<size_t>(position) < N ? table[position] : other;
}

// Removing one entry is enough, as setProfile adds a list at most once; an absent list changes
// nothing.
void dropHolder(std::vector<GameChat*>& heldBy, GameChat* chat) {
    auto it = std::find(heldBy.begin(), heldBy.end(), chat);
    if (it != heldBy.end()) heldBy.erase(it);
}

}  // namespace

GameChat::~GameChat() {
    // Without this, a seat outliving the list would call forget on freed memory. A seat in two
    // chairs is dropped at the first and not found at the second.
    for (IProfileChat* seat : m_profiles)
        if (seat) dropHolder(seat->m_heldBy, this);
}

void GameChat::setChairCount(int chairs) {
    if (chairs < 0) chairs = 0;
    while (static_cast<int>(m_profiles.size()) > chairs) {
        // Emptying the chair before popping it also clears the seat's back link. Going from 6
        // chairs to 4 empties chair 5, then chair 4.
        setProfile(static_cast<int>(m_profiles.size()) - 1, nullptr);
        m_profiles.pop_back();
    }
    m_profiles.resize(static_cast<size_t>(chairs), nullptr);
}

void GameChat::setProfile(int chair, IProfileChat* seat) {
    if (chair < 0 || chair >= getChairCount()) return;
    IProfileChat* old = m_profiles[static_cast<size_t>(chair)];
    if (old == seat) return;
    // Stored before the search below, so that search sees only the other chairs still naming the
    // old seat.
    m_profiles[static_cast<size_t>(chair)] = seat;
    // A seat is held once per list however many chairs name it.
    if (old && std::find(m_profiles.begin(), m_profiles.end(), old) == m_profiles.end())
        dropHolder(old->m_heldBy, this);
    if (seat && std::find(seat->m_heldBy.begin(), seat->m_heldBy.end(), this) == seat->m_heldBy.end())
        seat->m_heldBy.push_back(this);
}

IProfileChat* GameChat::getProfile(int chair) const {
    if (chair < 0 || chair >= getChairCount()) return nullptr;
    return m_profiles[static_cast<size_t>(chair)];
}

void GameChat::forget(IProfileChat* seat) {
    // One seat may fill several chairs, so every matching entry is nulled while the chair count
    // stays the same.
    std::replace(m_profiles.begin(), m_profiles.end(), seat, static_cast<IProfileChat*>(nullptr));
    dropHolder(seat->m_heldBy, this);
}

void GameChat::sendEmoticonToUser(int chair, int emoticonId) {
    IProfileChat* seat = getProfile(chair);
    if (!seat) return;
    if (eng::Node* emoticon = EmoticonSpr::getEmoticon(emoticonId)) seat->showEmoticon(emoticon);
}

int GameChat::styleXocDia(int position) {
    // Position 0 gives style 3 and position 7 gives 4; position 9 is past the table and gives 2.
    static const int table[] = {3, 1, 3, 1, 1, 1, 1, 4, 4};
    return styleOf(table, position, 2);
}

int GameChat::styleBaCay(int position) {
    static const int table[] = {3, 1, 1, 2, 2, 4};
    return styleOf(table, position, 2);
}

int GameChat::styleLieng(int position) {
    static const int table[] = {3, 2, 4, 2, 3, 1};
    return styleOf(table, position, 2);
}

int GameChat::styleDefault(int position) {
    static const int table[] = {3, 1, 1, 2, 3, 1};
    // The fallback here is 0, where the other three layouts use 2.
    return styleOf(table, position, 0);
}

void GameChat::showBubble(int chair, int style, const char* text) {
    IProfileChat* seat = getProfile(chair);
    if (!seat) return;
    seat->showChatText(ChatTextSpr::getChatText(text, style));
}

void GameChat::sendMsgToUserXocDia(int chair, int position, const char* text) {
    showBubble(chair, styleXocDia(position), text);
}

void GameChat::sendMsgToUserBaCay(int chair, int position, const char* text) {
    showBubble(chair, styleBaCay(position), text);
}

void GameChat::sendMsgToUserLieng(int chair, int position, const char* text) {
    showBubble(chair, styleLieng(position), text);
}

void GameChat::sendMessageToUser(int chair, int position, const char* text) {
    IProfileChat* seat = getProfile(chair);
    if (!seat) return;
    seat->getPos();
    seat->showChatText(ChatTextSpr::getChatText1(text, styleDefault(position)));
}
