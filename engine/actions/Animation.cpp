/*
 * Builds an animation's frame list and holds one reference per entry: addFrame() retains and the
 * destructor releases, so a frame listed twice is retained twice.
 */
#include "engine/actions/Animation.h"

namespace eng {

Animation* Animation::create() {
    return createRef<Animation>();
}

Animation* Animation::create(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops) {
    return createRef<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops) {
    // Null entries drop out here, so getDuration() counts only the frames kept.
    for (Ref* frame : frames) addFrame(frame);
    setDelayPerUnit(delayPerUnit);
    m_loops = loops;
    return true;
}

Animation::~Animation() {
    for (Ref* frame : m_frames) frame->release();
}

void Animation::addFrame(Ref* frame) {
    if (!frame) return;
    frame->retain();
    m_frames.push_back(frame);
}

}  // namespace eng
