#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

// One pointer, in design units; each pointer is dispatched on its own.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location, double time)
        : m_id(id), m_start(location), m_prev(location), m_location(location), m_time(time) {}

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_prev; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_prev; }
    // Virtual-clock seconds of the latest event.
    double getTime() const { return m_time; }

    // Moves the touch to a new location (previous = the old one).
    void moveTo(Vec2 location, double time) {
        m_prev = m_location;
        m_location = location;
        m_time = time;
    }

private:
    int m_id;
    Vec2 m_start, m_prev, m_location;
    double m_time;
};

}  // namespace eng
