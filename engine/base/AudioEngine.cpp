/*
 * Each pause or resume call appends its own name to the list of the one shared instance, repeats
 * included, and the list grows until clearCalls() empties it.
 */
#include "engine/base/AudioEngine.h"

namespace eng {

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

void AudioEngine::pauseBackgroundMusic() {
    m_calls.emplace_back("pauseBackgroundMusic");
}
void AudioEngine::resumeBackgroundMusic() {
    m_calls.emplace_back("resumeBackgroundMusic");
}
void AudioEngine::pauseAllEffects() {
    m_calls.emplace_back("pauseAllEffects");
}
void AudioEngine::resumeAllEffects() {
    m_calls.emplace_back("resumeAllEffects");
}

}  // namespace eng
