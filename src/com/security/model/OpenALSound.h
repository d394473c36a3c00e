#pragma once

#include <AL/al.h>

#include <string>
#include <vector>

class OpenALSoundSystem;

// One OpenAL source. Its gain is volume x separate volume.
class OpenALSound {
public:
    explicit OpenALSound(OpenALSoundSystem* system);
    virtual ~OpenALSound();
    OpenALSound(const OpenALSound&) = delete;
    OpenALSound& operator=(const OpenALSound&) = delete;

    // Plays a file from its start. The same effect restarts; another effect while one is still
    // sounding is dropped (OpenAL keeps the buffer of a playing source). True when it started.
    bool Play(const std::string& name);
    void Stop();
    void SetIsLooped(bool looped);
    void SetVolume(float volume);
    void SetSeparateVolume(float volume);
    void ApplyVolume();
    bool IsPlaying() const;
    bool IsFinished() const;
    void OnPause();
    void OnResume();
    // Seconds into the effect; 0 when finished.
    float GetPlayPosition() const;

    // Sources in use and OpenAL errors seen, process-wide.
    static int sourceCounter;
    static int errorCount;
    // Every sound alive.
    static std::vector<OpenALSound*> allSounds;

protected:
    ALint sourceState() const;

    OpenALSoundSystem* m_system;  // not owned
    ALuint m_source = 0;
    bool m_hasSource = false;
    float m_volume = 1.0f;
    float m_separateVolume = 1.0f;
};

// A source placed relative to the listener, panned along x.
class OpenALSound2D : public OpenALSound {
public:
    explicit OpenALSound2D(OpenALSoundSystem* system);
    ~OpenALSound2D() override;

    // Source position (pan, 0, 0).
    void SetPan(float pan);

    // Every 2D sound alive.
    static std::vector<OpenALSound2D*> sounds2D;
};
