/*
 * Opens the sound device, decodes Ogg files into OpenAL buffers and keeps one buffer per file
 * name. The device opens at once or on a worker thread; in the second case its handles wait in a
 * future until hasDevice or waitUntilOpen hands them to adopt. Until then volumes are only stored
 * and buffer requests fail, so the game runs on without sound. Sounds must be destroyed before the
 * system, because OpenAL does not delete a buffer still attached to a source.
 */
#include "com/security/model/OpenALSoundSystem.h"

#include <chrono>
#include <cstddef>
#include <limits>

#include "com/security/model/OpenALSound.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#undef STB_VORBIS_HEADER_ONLY

// Gives back both handles or neither: when the context fails, the device is closed again. It
// touches no member, so the worker thread can run it while the object is in use. A null name asks
// for the default device.
OpenALSoundSystem::Device OpenALSoundSystem::openDevice(const std::string* name) {
    Device d;
    d.device = alcOpenDevice(name ? name->c_str() : nullptr);
    if (!d.device) return d;
    // The current context is the process's, whichever thread sets it.
    d.context = alcCreateContext(d.device, nullptr);
    if (!d.context || alcMakeContextCurrent(d.context) != ALC_TRUE) {
        if (d.context) alcDestroyContext(d.context);
        alcCloseDevice(d.device);
        return Device();
    }
    return d;
}

OpenALSoundSystem::OpenALSoundSystem(const char* deviceName, Opening opening) {
    if (opening == Opening::Now) {
        const std::string name = deviceName ? deviceName : "";
        adopt(openDevice(deviceName ? &name : nullptr));
        return;
    }
    const bool named = deviceName != nullptr;
    // The name is copied into the task because the caller's pointer may be gone when the thread
    // runs; the flag keeps a null name apart, which a string cannot express.
    m_opening = std::async(std::launch::async, [named, name = std::string(named ? deviceName : "")] {
        return openDevice(named ? &name : nullptr);
    });
}

void OpenALSoundSystem::adopt(Device opened) {
    m_device = opened.device;
    m_context = opened.context;
    if (!ready()) ENG_LOGW("OpenALSoundSystem: no sound device: effects stay silent");
    // A volume set while the device was opening was only stored in m_gain, so it is applied now.
    SetGlobalVolume(m_gain);
}

bool OpenALSoundSystem::hasDevice() {
    // The zero wait asks without blocking. get() leaves the future invalid, so the handles are
    // adopted once.
    if (m_opening.valid() && m_opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        adopt(m_opening.get());
    return ready();
}

bool OpenALSoundSystem::waitUntilOpen() {
    if (m_opening.valid()) adopt(m_opening.get());
    return ready();
}

OpenALSoundSystem::~OpenALSoundSystem() {
    // A device still opening is closed once it is open.
    if (m_opening.valid()) {
        const Device d = m_opening.get();
        m_device = d.device;
        m_context = d.context;
    }
    if (ready()) {
        for (auto& entry : m_buffers) {
            alDeleteBuffers(1, &entry.second);
            failed("alDeleteBuffers");
        }
        // The context is released before it is destroyed, and the device closes last; the buffers
        // above needed the context to be current.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }
}

bool OpenALSoundSystem::failed(const char* what) {
    // alGetError also clears the error. Calling this after each OpenAL call keeps an old error
    // from being blamed on a later one.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    ++OpenALSound::errorCount;
    ENG_LOGD("OpenALSoundSystem: OpenAL error: %s: 0x%x", what, static_cast<unsigned>(error));
    return true;
}

// The result is written only on success. Failures are not cached, so a later request reads the
// file again.
bool OpenALSoundSystem::GetOpenALBuffer(const std::string& name, ALuint* buffer) {
    if (!hasDevice()) return false;
    auto cached = m_buffers.find(name);
    if (cached != m_buffers.end()) {
        *buffer = cached->second;
        return true;
    }

    ALuint id = 0;
    alGenBuffers(1, &id);
    if (failed("alGenBuffers")) return false;

    std::vector<uint8_t> bytes;
    DecodedOgg pcm;
    bool ok = false;
    // A file that is not found leaves bytes empty and takes the same path as a failed decode.
    if (!eng::FileUtils::getInstance()->fullPathForFilename(name).empty())
        bytes = eng::FileUtils::getInstance()->getScrambledFileData(name);
    if (bytes.empty() || !decodeOgg(bytes.data(), bytes.size(), pcm)) {
        ENG_LOGW("OpenALSoundSystem: Ogg loading failed: %s", name.c_str());
    } else if (pcm.channels != 1 && pcm.channels != 2) {
        ENG_LOGW("OpenALSoundSystem: Ogg file has invalid number of channels: (%d) - %s", pcm.channels,
                 name.c_str());
    } else {
        const ALenum format = pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, or 176400
        // bytes.
        alBufferData(id, format, pcm.samples.data(),
                     static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.sampleRate);
        if (failed("alBufferData"))
            ENG_LOGW("OpenALSoundSystem: alBufferData failed for Ogg file, %s", name.c_str());
        else
            ok = true;
    }
    // The buffer was generated before the file was read, so the failed cases above meet here to
    // delete it.
    if (!ok) {
        alDeleteBuffers(1, &id);
        failed("alDeleteBuffers");
        return false;
    }
    m_buffers[name] = id;
    *buffer = id;
    return true;
}

void OpenALSoundSystem::PreloadSound(const std::string& name) {
    ALuint buffer = 0;
    if (!GetOpenALBuffer(name, &buffer))
        ENG_LOGW("OpenALSoundSystem: Could not get buffer (%s)", name.c_str());
}

OpenALSound2D* OpenALSoundSystem::CreateSound2D() {
    // The caller owns the sound. The static lists only refer to it, and its destructor takes it
    // out of them.
    OpenALSound2D* sound = new OpenALSound2D(this);
    sound->SetSeparateVolume(m_volume2D);
    return sound;
}

void OpenALSoundSystem::SetGlobalVolume(float volume) {
    m_gain = volume;
    if (!ready()) return;
    alListenerf(AL_GAIN, volume);
    failed("alListenerf(AL_GAIN)");
}

void OpenALSoundSystem::SetGlobalVolume2D(float volume) {
    m_volume2D = volume;
    // This scales the source, while the global volume scales the listener: sound volume 0.5, 2D
    // volume 0.4 and global volume 0.5 are heard at 0.1.
    for (OpenALSound2D* sound : OpenALSound2D::sounds2D) sound->SetSeparateVolume(volume);
}

void OpenALSoundSystem::StopAllSounds() {
    for (OpenALSound* sound : OpenALSound::allSounds) sound->Stop();
}

// The length must fit the int that the decoder takes. out changes only on success.
bool OpenALSoundSystem::decodeOgg(const uint8_t* data, size_t length, DecodedOgg& out) {
    if (!data || length == 0 || length > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(data, static_cast<int>(length), &error, nullptr);
    if (!vorbis) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    DecodedOgg result;
    result.channels = info.channels;
    result.sampleRate = static_cast<int>(info.sample_rate);
    bool ok = result.channels > 0 && result.sampleRate > 0;
    if (ok) {
        // A few frames at a time; a file that claims more audio than the cap is refused.
        std::vector<short> chunk(static_cast<size_t>(4096) * static_cast<size_t>(result.channels));
        for (;;) {
            const int frames = stb_vorbis_get_frame_short_interleaved(vorbis, result.channels, chunk.data(),
                                                                      static_cast<int>(chunk.size()));
            if (frames <= 0) break;
            // The decoder counts frames per channel: 1024 frames of stereo are 2048 samples.
            const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(result.channels);
            // Checked before the samples are added, so the result does not grow past the cap.
            if (result.samples.size() + count > kMaxDecodedSamples) {
                ok = false;
                break;
            }
            result.samples.insert(result.samples.end(), chunk.begin(),
                                  chunk.begin() + static_cast<std::ptrdiff_t>(count));
        }
    }
    stb_vorbis_close(vorbis);
    if (!ok || result.samples.empty()) return false;
    out = std::move(result);
    return true;
}

// The decoder itself, last, so its internal macros stay out of the code above.
#include <stb_vorbis.h>
