#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class CPacket;

// Maps a command id to the handlers registered for it. Each registration carries an owner key
// (any address the owner holds, usually `this`), so an owner can leave with one call. A handler
// may add or remove handlers, itself included, while a packet is being delivered: a removed one
// is not called afterwards, an added one hears from the next packet on. A command nobody handles
// is logged once per id and dropped.
class CommandRouter {
public:
    using Handler = std::function<void(CPacket& packet)>;
    using Owner = const void*;

    // `who` starts the log lines of this router.
    explicit CommandRouter(std::string who = "CommandRouter");
    CommandRouter(const CommandRouter&) = delete;
    CommandRouter& operator=(const CommandRouter&) = delete;

    // Adds a handler for `command`; handlers of one command run in registration order.
    void add(Owner owner, uint16_t command, Handler handler);
    // Removes the handlers `owner` registered for `command`.
    void remove(Owner owner, uint16_t command);
    // Removes every handler of `owner`.
    void removeOwner(Owner owner);
    // Forgets every handler and which unhandled ids were logged.
    void clear();

    bool has(uint16_t command) const;
    // Runs the handlers of the packet's command; false (logged once per id) when there is none.
    bool deliver(CPacket& packet);

private:
    struct Entry {
        Owner owner;
        uint16_t command;
        Handler handler;
        bool removed = false;
    };
    void compact();

    std::string m_who;
    std::vector<Entry> m_entries;
    std::unordered_set<uint16_t> m_loggedUnhandled;
    int m_delivering = 0;
};
