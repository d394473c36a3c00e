#pragma once

#include <string>
#include <vector>

namespace eng {

// Stand-in for the engine's audio: the module plays through its own OpenAL layer, so these
// calls do nothing but are recorded for tests.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void pauseAllEffects();
    void resumeAllEffects();

    // Names of the calls made so far, in order (e.g. "pauseAllEffects").
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

}  // namespace eng
