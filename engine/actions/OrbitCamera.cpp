/*
 * Turns the action's progress into an angle and gives the target the absolute value of its cosine
 * as width factor; of the stored values, only the two for angle Z take part.
 */
#include "engine/actions/OrbitCamera.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    return createRef<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                       float angleX, float deltaAngleX) {
    m_radius = radius;
    m_deltaRadius = deltaRadius;
    m_angleZ = angleZ;
    m_deltaAngleZ = deltaAngleZ;
    m_angleX = angleX;
    m_deltaAngleX = deltaAngleX;
    return initWithDuration(duration);
}

void OrbitCamera::update(float t) {
    if (!m_target) return;
    const double degrees = static_cast<double>(m_angleZ) + static_cast<double>(m_deltaAngleZ) * t;
    // From 0 by 90 degrees, t = 0.5 gives 45 degrees and a factor of about 0.707. Past 90 the
    // cosine is negative; the absolute value turns -0.5 at 120 degrees into 0.5.
    const double factor = std::fabs(std::cos(degrees * kPi / 180.0));
    // cos(90 degrees) is not exactly 0 in floating point; an edge-on node is invisible.
    m_target->setWidthFactor(factor < 1e-6 ? 0.0f : static_cast<float>(factor));
}

}  // namespace eng
