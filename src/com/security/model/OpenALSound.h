#pragma once

#include <AL/al.h>

#include <string>
#include <vector>

class OpenALSoundSystem;

// One OpenAL source, made once the system has its device (a sound made before that gets its
// source at its first play). Its gain is volume x separate volume.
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
    // Makes the source when there is none yet and the device is there; true when there is one.
    bool ensureSource();
    // Settings of a new source.
    virtual void setUpSource();

    OpenALSoundSystem* m_system;  // not owned
    ALuint m_source = 0;
    bool m_hasSource = false;
    bool m_sourceRefused = false;  // tried once and refused: not tried again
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

protected:
    void setUpSource() override;

private:
    float m_pan = 0.0f;
};
