#pragma once

#include <algorithm>
#include <vector>

#include "RoomPackets.h"

namespace devserver {

// The clock every dev table runs on: one pending event m_due seconds away (-1 none), the seconds
// m_elapsed spent in the current turn or phase, and whether the client is connected. `Room`
// derives from it, has m_phase (with Phase::Waiting and Phase::Closed) and fire(out), which
// handles the event due now and sets the next one, and befriends this class.
template <class Room>
class TimedRoom {
public:
    // Runs the timers `seconds` on: every event due by then fires in turn.
    std::vector<RoomFrame> tick(double seconds) {
        std::vector<RoomFrame> out;
        double left = std::max(0.0, seconds);
        while (room().m_phase != Room::Phase::Closed && m_due >= 0) {
            if (m_due > left) {
                m_due -= left;
                m_elapsed += left;
                break;
            }
            left -= m_due;
            m_elapsed += m_due;
            m_due = 0;
            room().fire(out);
        }
        return out;
    }

    // The client's connection is gone. Between hands the table closes; during a hand the
    // client's turns time out until it comes back or the hand ends, which closes the table.
    void clientLost() {
        m_connected = false;
        if (room().m_phase == Room::Phase::Waiting) {
            room().m_phase = Room::Phase::Closed;
            m_due = -1;
        }
    }

    bool clientConnected() const { return m_connected; }

protected:
    // Fires the events that are due now (bots that answer at once).
    void runDue(std::vector<RoomFrame>& out) {
        while (room().m_phase != Room::Phase::Closed && m_due == 0) room().fire(out);
    }

    double m_due = -1;
    double m_elapsed = 0;
    bool m_connected = true;

private:
    Room& room() { return static_cast<Room&>(*this); }
};

}  // namespace devserver
