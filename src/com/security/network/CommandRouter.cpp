/*
 * Keeps all registrations in one vector and finds a packet's handlers by walking it front to back.
 * Removal marks an entry, and compact erases the marked ones once no delivery is running. There is
 * no locking, so calls belong on one thread.
 */
#include "com/security/network/CommandRouter.h"

#include <algorithm>

#include "com/security/network/CPacket.h"
#include "engine/base/Log.h"

CommandRouter::CommandRouter(std::string who) : m_who(std::move(who)) {}

void CommandRouter::add(Owner owner, uint16_t command, Handler handler) {
    // Calling an empty std::function would throw during delivery.
    if (!handler) return;
    // Duplicates are kept: the same owner and command added twice runs twice per packet.
    m_entries.push_back(Entry{owner, command, std::move(handler)});
}

void CommandRouter::remove(Owner owner, uint16_t command) {
    for (Entry& e : m_entries)
        if (e.owner == owner && e.command == command) e.removed = true;
    if (m_delivering == 0) compact();
}

void CommandRouter::removeOwner(Owner owner) {
    for (Entry& e : m_entries)
        if (e.owner == owner) e.removed = true;
    if (m_delivering == 0) compact();
}

void CommandRouter::clear() {
    for (Entry& e : m_entries) e.removed = true;
    // Each unhandled id may be logged once more after this.
    m_loggedUnhandled.clear();
    if (m_delivering == 0) compact();
}

bool CommandRouter::has(uint16_t command) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [command](const Entry& e) { return !e.removed && e.command == command; });
}

bool CommandRouter::deliver(CPacket& packet) {
    const auto command = static_cast<uint16_t>(packet.commandId);
    bool handled = false;
    ++m_delivering;
    // Entries stay in place while delivering (removal only marks them), so indices hold; those
    // added by a handler are past `count`.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_entries[i].removed || m_entries[i].command != command) continue;
        handled = true;
        // A copy: the handler may remove itself, and a later add may move the vector.
        Handler handler = m_entries[i].handler;
        handler(packet);
    }
    --m_delivering;
    // A handler may deliver another packet: the inner call then ends at 1 and leaves the erasing
    // to the outer one.
    if (m_delivering == 0) compact();
    // insert reports true only for an id not yet in the set, which limits the log to one line per
    // id.
    if (!handled && m_loggedUnhandled.insert(command).second)
        ENG_LOGI("%s: command %u has no handler, dropped (body %d bytes)", m_who.c_str(),
                 static_cast<unsigned>(command), packet.getCapacity());
    return handled;
}

void CommandRouter::compact() {
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.removed; }),
        m_entries.end());
}
