#pragma once

#include <memory>
#include <string>
#include <vector>

#include "com/security/network/CmdReceiveNotifiText.h"
#include "com/security/network/SocketEventListenter.h"
#include "engine/base/Ref.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// A notice of the remote configuration's "info"."news" list, with its read flag.
struct st_NotifyMessage {
    int id = 0;
    std::string name;
    std::string path;
    std::string des;
    std::string url;
    bool read = false;
};

// Told by MessageVO when notices are ready for the ticker.
class MessageDelegate {
public:
    virtual ~MessageDelegate() = default;
    virtual void onMessageLoaded() = 0;
    virtual void onMessageChange() = 0;
};

// The server notices the news ticker scrolls: those of command 8726 and those of the notice-list
// poll, which runs while no game server delivers notices. Received notices wait in the prepared
// list until the ticker moves them to the running list. GL thread only.
class MessageVO : public eng::Ref, public SocketEventListenter {
public:
    using NoticeList = std::vector<std::unique_ptr<st_NotifyMessage2>>;

    static constexpr float kPollSeconds = 60.0f;
    static constexpr float kTickSeconds = 1.0f;

    static MessageVO* getInst();
    // Frees the instance; the next getInst() makes a new one (tests start clean).
    static void destroyInstance();

    // One delegate; a new one replaces the earlier.
    void addDelegate(MessageDelegate* delegate) { m_delegate = delegate; }
    void removeDelegate() { m_delegate = nullptr; }
    MessageDelegate* getDelegate() const { return m_delegate; }

    // Off while a table view exists.
    void setAllowNoti(bool allowed) { m_allowed = allowed; }
    bool isAllowNoti() const { return m_allowed; }

    // Takes the notice unless notices are off or its id is already running or prepared.
    void addMessage(std::unique_ptr<st_NotifyMessage2> notice);
    // addMessage for each, then the delegate's onMessageLoaded(); all discarded while notices are off.
    void addMessages(std::vector<st_NotifyMessage2> notices);

    // The notice list at once, then the poll tick every second until unScheduleNoTiText().
    void onScheduleNotiText();
    void unScheduleNoTiText();
    void onPollTick(float dt);
    // The notice-list request (named as the ticker's callers know it).
    void requestHttpHistoryMinipoker();
    void onResponse(eng::HttpClient* client, eng::HttpResponse* response);

    // What the ticker shows and what waits for it.
    const NoticeList& getRunningList() const { return m_running; }
    const NoticeList& getPreparedList() const { return m_prepared; }
    // Appends every prepared notice to the running list, empties the prepared list and returns
    // the moved notices in order (still owned here).
    std::vector<st_NotifyMessage2*> movePreparedToRunning();
    // Removes a running notice and frees it; false when it is not running.
    bool removeRunningMessage(const st_NotifyMessage2* notice);
    // A running notice has this notice's id.
    bool checkIsExist(const st_NotifyMessage2& notice) const;

    float getPollCountdown() const { return m_countdown; }

    // The remote configuration's notices with their stored read flags.
    void startLoadMessage();
    void onLoadMessageComplete();
    // Removes it from the unread list and stores its read flag.
    void markAsRead(const st_NotifyMessage& notice);
    static std::string getMessageKey(int id);
    const std::vector<st_NotifyMessage>& getAllMessages() const { return m_all; }
    const std::vector<st_NotifyMessage>& getUnreadMessages() const { return m_unread; }
    bool isLoaded() const { return m_loaded; }

    void onMessageNotiText() override;

private:
    MessageVO() = default;
    ~MessageVO() override = default;

    static bool hasId(const NoticeList& list, int id);

    NoticeList m_running;
    NoticeList m_prepared;
    MessageDelegate* m_delegate = nullptr;
    float m_countdown = kPollSeconds;
    bool m_allowed = true;

    std::vector<st_NotifyMessage> m_all;
    std::vector<st_NotifyMessage> m_unread;
    bool m_loaded = false;
};
