#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Turns the target about its vertical axis as seen by an orbiting camera: the angle runs from
// angleZ to angleZ + dAngleZ (degrees) and the node is drawn with width factor |cos angle|,
// which stays after the end (0..90 turns a face edge-on, 270..360 brings the other side flat).
// Radius and the angles about the x axis are kept but do not change the flat picture.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    bool init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
              float deltaAngleX);
    void update(float t) override;

private:
    float m_radius = 0, m_deltaRadius = 0;
    float m_angleZ = 0, m_deltaAngleZ = 0;
    float m_angleX = 0, m_deltaAngleX = 0;
};

}  // namespace eng
