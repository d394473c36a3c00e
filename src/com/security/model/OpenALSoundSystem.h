#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <vector>

class OpenALSound2D;

// A whole Ogg Vorbis file decoded to interleaved 16-bit PCM.
struct DecodedOgg {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // frames x channels

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// The module's OpenAL device and context with one buffer per effect file, filled on first use.
// Without a device (the platform refused one) every sound stays silent and nothing else changes.
// GL thread only; OpenAL mixes on its own threads. Opening a device can take a while (the
// platform's audio server, or its failure), so start-up opens it on a thread of its own and
// stays silent until it is there.
class OpenALSoundSystem {
public:
    enum class Opening {
        Now,           // the constructor returns with the device open (or refused)
        InBackground,  // a thread opens it; the system is silent until hasDevice() sees it
    };

    // Opens the default device (or the named one) and makes a context on it current.
    explicit OpenALSoundSystem(const char* deviceName = nullptr, Opening opening = Opening::Now);
    ~OpenALSoundSystem();
    OpenALSoundSystem(const OpenALSoundSystem&) = delete;
    OpenALSoundSystem& operator=(const OpenALSoundSystem&) = delete;

    // True once the device and its context are up; takes over a finished background opening
    // without waiting for one still going.
    bool hasDevice();
    // Waits for a background opening to finish and takes it over; then as hasDevice().
    bool waitUntilOpen();

    // The buffer of a scrambled Ogg resource, read, unscrambled and decoded on first use.
    bool GetOpenALBuffer(const std::string& name, ALuint* buffer);
    void PreloadSound(const std::string& name);
    // A new 2D sound at the current 2D volume; the caller owns it.
    OpenALSound2D* CreateSound2D();
    // Listener gain.
    void SetGlobalVolume(float volume);
    // The 2D volume, applied to every 2D sound.
    void SetGlobalVolume2D(float volume);
    float GetGlobalVolume2D() const { return m_volume2D; }
    void StopAllSounds();

    // Decodes a whole Ogg Vorbis file from memory. False (out untouched) when it does not
    // decode, holds no audio or decodes to more than kMaxDecodedSamples.
    static bool decodeOgg(const uint8_t* data, size_t length, DecodedOgg& out);
    static constexpr size_t kMaxDecodedSamples = 16u * 1024u * 1024u;

    // True when OpenAL reports an error since the last check; counts it. `what` names the call.
    static bool failed(const char* what);

private:
    struct Device {
        ALCdevice* device = nullptr;
        ALCcontext* context = nullptr;
    };
    // Any thread: touches nothing but OpenAL and what it returns.
    static Device openDevice(const std::string* name);
    // The opening's result becomes the system's (GL thread).
    void adopt(Device opened);
    bool ready() const { return m_device != nullptr && m_context != nullptr; }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    // Set while a background opening has not been taken over.
    std::future<Device> m_opening;
    std::map<std::string, ALuint> m_buffers;
    float m_volume2D = 1.0f;
    float m_gain = 1.0f;  // listener gain, applied once the device is there
};
