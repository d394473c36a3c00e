/*
 * Wraps one OpenAL source per sound and creates it late, because the device may still be opening
 * when the sound is made. Volume, separate volume and pan are kept in members, and setUpSource
 * applies them once the source exists. Play fetches the decoded buffer from the OpenALSoundSystem,
 * attaches it if it differs from the current one and starts the source. 2D sounds also enter
 * themselves in static lists, through which the system stops them or changes their volume.
 */
#include "com/security/model/OpenALSound.h"

#include <algorithm>

#include "com/security/model/OpenALSoundSystem.h"
#include "engine/base/Log.h"

int OpenALSound::sourceCounter = 0;
int OpenALSound::errorCount = 0;
std::vector<OpenALSound*> OpenALSound::allSounds;
std::vector<OpenALSound2D*> OpenALSound2D::sounds2D;

OpenALSound::OpenALSound(OpenALSoundSystem* system) : m_system(system) {}

bool OpenALSound::ensureSource() {
    if (m_hasSource) return true;
    // A missing device is no final refusal: the next Play tries again. A failed alGenSources is
    // final for this object.
    if (m_sourceRefused || !m_system || !m_system->hasDevice()) return false;
    alGenSources(1, &m_source);
    if (OpenALSoundSystem::failed("alGenSources")) {
        ENG_LOGW("OpenALSound: OpenAL source count probably exceeded: %d sources in use.", sourceCounter);
        m_sourceRefused = true;
        return false;
    }
    // Set before setUpSource, since ApplyVolume and SetPan return early without it and the stored
    // settings would be lost.
    m_hasSource = true;
    ++sourceCounter;
    // Virtual. The base constructor does not call ensureSource, so a 2D sound reaches its own
    // version even while it is being constructed.
    setUpSource();
    return true;
}

void OpenALSound::setUpSource() {
    alSourcei(m_source, AL_LOOPING, AL_FALSE);
    OpenALSoundSystem::failed("alSourcei(AL_LOOPING)");
    ApplyVolume();
}

OpenALSound::~OpenALSound() {
    if (!m_hasSource) return;
    Stop();
    alDeleteSources(1, &m_source);
    OpenALSoundSystem::failed("alDeleteSources");
    --sourceCounter;
}

bool OpenALSound::Play(const std::string& name) {
    if (!ensureSource()) return false;
    ALuint buffer = 0;
    if (!m_system->GetOpenALBuffer(name, &buffer)) {
        ENG_LOGW("OpenALSound: Could not get buffer (%s)", name.c_str());
        return false;
    }
    ALint current = 0;
    alGetSourcei(m_source, AL_BUFFER, &current);
    if (OpenALSoundSystem::failed("alGetSourcei(AL_BUFFER)")) return false;
    // OpenAL refuses a buffer change on a playing source, even to the same buffer. Skipping it
    // lets the same effect restart.
    if (static_cast<ALuint>(current) != buffer) {
        // Refused while another effect is playing or paused: that request is dropped.
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
        if (OpenALSoundSystem::failed("alSourcei(AL_BUFFER)")) return false;
    }
    alSourcePlay(m_source);
    return !OpenALSoundSystem::failed("alSourcePlay");
}

void OpenALSound::Stop() {
    if (!m_hasSource) return;
    alSourceStop(m_source);
    OpenALSoundSystem::failed("alSourceStop");
}

void OpenALSound::SetIsLooped(bool looped) {
    if (!m_hasSource) return;
    alSourcei(m_source, AL_LOOPING, looped ? AL_TRUE : AL_FALSE);
    OpenALSoundSystem::failed("alSourcei(AL_LOOPING)");
}

void OpenALSound::SetVolume(float volume) {
    m_volume = volume;
    ApplyVolume();
}

void OpenALSound::SetSeparateVolume(float volume) {
    m_separateVolume = volume;
    ApplyVolume();
}

void OpenALSound::ApplyVolume() {
    if (!m_hasSource) return;
    // For example, volume 0.5 and separate volume 0.8 give a gain of 0.4.
    alSourcef(m_source, AL_GAIN, m_volume * m_separateVolume);
    OpenALSoundSystem::failed("alSourcef(AL_GAIN)");
}

// Without a source, or when the query fails, the state is AL_INITIAL, so the sound counts as
// neither playing nor finished.
ALint OpenALSound::sourceState() const {
    if (!m_hasSource) return AL_INITIAL;
    ALint state = AL_INITIAL;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (OpenALSoundSystem::failed("alGetSourcei(AL_SOURCE_STATE)")) return AL_INITIAL;
    return state;
}

bool OpenALSound::IsPlaying() const {
    return sourceState() == AL_PLAYING;
}

bool OpenALSound::IsFinished() const {
    return sourceState() == AL_STOPPED;
}

void OpenALSound::OnPause() {
    if (!m_hasSource || IsFinished()) return;
    alSourcePause(m_source);
    OpenALSoundSystem::failed("alSourcePause");
}

void OpenALSound::OnResume() {
    // alSourcePlay continues a paused source but starts a stopped one from the beginning, so a
    // finished effect is left out.
    if (!m_hasSource || IsFinished()) return;
    alSourcePlay(m_source);
    OpenALSoundSystem::failed("alSourcePlay");
}

float OpenALSound::GetPlayPosition() const {
    if (!m_hasSource || IsFinished()) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(m_source, AL_SEC_OFFSET, &seconds);
    if (OpenALSoundSystem::failed("alGetSourcef(AL_SEC_OFFSET)")) return 0.0f;
    return seconds;
}

OpenALSound2D::OpenALSound2D(OpenALSoundSystem* system) : OpenALSound(system) {
    allSounds.push_back(this);
    sounds2D.push_back(this);
    // Made here when the device is already open, so the new sound is ready at once.
    ensureSource();
}

void OpenALSound2D::setUpSource() {
    OpenALSound::setUpSource();
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    OpenALSoundSystem::failed("alSourcei(AL_SOURCE_RELATIVE)");
    SetPan(m_pan);
}

OpenALSound2D::~OpenALSound2D() {
    // StopAllSounds and SetGlobalVolume2D call through these pointers, so a destroyed sound must
    // not stay in the lists.
    allSounds.erase(std::remove(allSounds.begin(), allSounds.end(), this), allSounds.end());
    sounds2D.erase(std::remove(sounds2D.begin(), sounds2D.end(), this), sounds2D.end());
}

void OpenALSound2D::SetPan(float pan) {
    m_pan = pan;
    if (!m_hasSource) return;
    alSource3f(m_source, AL_POSITION, pan, 0.0f, 0.0f);
    OpenALSoundSystem::failed("alSource3f(AL_POSITION)");
}
