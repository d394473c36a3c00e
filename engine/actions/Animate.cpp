/*
 * Maps the action's progress onto a frame index counted over all loops and hands that frame to the
 * target. startWithTarget() must run first: it finds the target's frame-showing side and keeps the
 * frame shown before, which stop() may put back. With a target that cannot show frames, the
 * updates do nothing.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/actions/FrameDisplayTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    return animation ? createRef<Animate>(animation) : nullptr;
}

bool Animate::init(Animation* animation) {
    m_animation = animation;
    m_animation->retain();
    // A loop count of 0 plays once. update() applies the same floor, so the duration and the frame
    // index agree.
    const unsigned loops = std::max(animation->getLoops(), 1u);
    return initWithDuration(animation->getDuration() * static_cast<float>(loops));
}

Animate::~Animate() {
    if (m_animation) m_animation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_display = dynamic_cast<FrameDisplayTarget*>(target);
    if (!m_display && target) ENG_LOGW("Animate: target cannot show frames: %s", target->typeName());
    m_originalFrame.reset(m_display ? m_display->currentDisplayFrameRef() : nullptr);
    m_shown = -1;
}

void Animate::update(float t) {
    const auto& frames = m_animation->getFrames();
    if (!m_target || !m_display || frames.empty()) return;
    const int64_t count = static_cast<int64_t>(frames.size());
    const int64_t total = count * std::max(m_animation->getLoops(), 1u);
    // Frame k shows from k/total of the time; t = 1 shows the very last one.
    const int64_t index =
        std::clamp(static_cast<int64_t>(std::floor(static_cast<double>(t) * total)), int64_t{0}, total - 1);
    // With 3 frames and 2 loops, total is 6 and t = 0.5 gives index 3, the first frame of the
    // second loop.
    if (index == m_shown) return;
    m_shown = index;
    m_display->setDisplayFrameRef(frames[static_cast<size_t>(index % count)]);
}

void Animate::stop() {
    // The old frame goes back before the members needed for it are cleared.
    if (m_target && m_display && m_animation->getRestoreOriginalFrame() && m_originalFrame) {
        m_display->setDisplayFrameRef(m_originalFrame.get());
    }
    m_display = nullptr;
    m_originalFrame.reset();
    ActionInterval::stop();
}

}  // namespace eng
