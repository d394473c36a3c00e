#pragma once

#include <vector>

#include "ui/IProfileChat.h"

// The seats of one table by chair, for emoticons and chat bubbles. Entries are not owned: a
// seat that goes clears its own entry, and the list forgets its seats when it goes.
class GameChat {
public:
    GameChat() = default;
    GameChat(const GameChat&) = delete;
    GameChat& operator=(const GameChat&) = delete;
    ~GameChat();

    // Makes the list `chairs` long; new entries are empty.
    void setChairCount(int chairs);
    int getChairCount() const { return static_cast<int>(m_profiles.size()); }
    // The seat shown in `chair`, or null to empty it; a chair outside the list is ignored.
    void setProfile(int chair, IProfileChat* seat);
    IProfileChat* getProfile(int chair) const;

    // The animated emoticon on the chair's seat; nothing for an empty chair, a chair outside
    // the list or an emoticon id that names no picture.
    void sendEmoticonToUser(int chair, int emoticonId);
    // A text bubble on the chair's seat, styled by the seat's table position.
    void sendMsgToUserXocDia(int chair, int position, const char* text);
    void sendMsgToUserBaCay(int chair, int position, const char* text);
    void sendMsgToUserLieng(int chair, int position, const char* text);
    void sendMessageToUser(int chair, int position, const char* text);

    // Bubble style of a table position in each seat layout.
    static int styleXocDia(int position);
    static int styleBaCay(int position);
    static int styleLieng(int position);
    static int styleDefault(int position);

private:
    friend class IProfileChat;
    void forget(IProfileChat* seat);
    void showBubble(int chair, int style, const char* text);

    std::vector<IProfileChat*> m_profiles;
};
