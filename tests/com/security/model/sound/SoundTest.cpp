/*
 * Plays effects through SoundManager into a wave device that writes a file, so the tests can check
 * real audio without speakers. A name given to Play is looked up through FileUtils, unscrambled
 * with the resource password, decoded from Ogg and kept as an OpenAL buffer; one shared source
 * then plays it. File root, search path and password must therefore be in place before the first
 * Play. Other tests feed files that cannot be used, or no device at all, and expect silence and a
 * log line, not a crash.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "com/security/model/ModuleSettings.h"
#include "com/security/model/SoundManager.h"
#include "engine/base/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Scramble.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"
#include "support/WaveDevice.h"

namespace {

// Gives an empty string when the file cannot be opened. The stream buffer iterators copy the bytes
// as they are, where formatted reading would skip whitespace.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using testsupport::WaveDevice;
::testing::Environment* const kWaveDevice = ::testing::AddGlobalTestEnvironment(new WaveDevice);

// Largest absolute 16-bit sample of the "data" chunk of a PCM WAV file; -1 when unreadable.
int peakOfWav(const std::string& path) {
    const std::string wav = readAll(path);
    if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0) return -1;
    size_t pos = 12;
    // Each chunk is a 4-byte name, a 4-byte size and then its content. A 16-byte chunk at 12 puts
    // the next one at 12 + 8 + 16 = 36.
    while (pos + 8 <= wav.size()) {
        uint32_t size = 0;
        std::memcpy(&size, wav.data() + pos + 4, 4);
        if (wav.compare(pos, 4, "data") == 0) {
            // The size field may promise more than the file holds, so the end is cut to the bytes
            // present.
            const size_t end = std::min(wav.size(), pos + 8 + size);
            int peak = 0;
            // Stepping by one sample covers all channels, as they are interleaved; i + 1 < end
            // keeps both bytes of the sample inside the chunk.
            for (size_t i = pos + 8; i + 1 < end; i += 2) {
                int16_t s = 0;
                std::memcpy(&s, wav.data() + i, 2);
                // Widened before abs, because 32768, the size of the lowest sample, does not fit
                // in 16 bits.
                peak = std::max(peak, std::abs(static_cast<int>(s)));
            }
            return peak;
        }
        // Chunks start at even offsets, so odd content has a padding byte that its size leaves
        // out: size 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1u);
    }
    return -1;
}

// The sound system is made by each test; the fixture's reset closes it.
class SoundTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        useShippedSounds();
        eng::FileUtils::getInstance()->setResourcePassword(ModuleSettings::kResourcePassword);
    }

    void TearDown() override {
        testsupport::ModuleTest::TearDown();
        // Comes after the base teardown, and drops the root, search path and password so the next
        // test starts without them.
        eng::FileUtils::destroyInstance();
    }

    static std::string shipped(const std::string& name) {
        return std::string(TEST_BINARY_DIR) + "/assets/quorbelsound/" + name;
    }

    void useShippedSounds() {
        eng::FileUtils::getInstance()->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets");
        // With this folder searched, effects can be named without a path, as the calls to Play do.
        eng::FileUtils::getInstance()->setSearchPaths({"quorbelsound"});
    }

    // Resources come from the test's own folder.
    void useOwnFolder() {
        eng::FileUtils::getInstance()->setResourceRoot(dir_.path());
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    void writeScrambled(const std::string& name, std::string plain) {
        eng::xorScramble(plain, ModuleSettings::kResourcePassword);
        dir_.write(name, plain);
    }

    // Scrambling is an XOR, so applying it again with the same password gives back the plain Ogg
    // bytes.
    static std::string plainOgg(const std::string& name) {
        std::string bytes = readAll(shipped(name));
        eng::xorScramble(bytes, ModuleSettings::kResourcePassword);
        return bytes;
    }

    // Waits for the shared source to finish (the mixer runs in real time), bounded.
    static bool waitFinished() {
        // The steady clock is not moved by changes of the system time. Five seconds is ample for
        // the win effect, which lasts 0.55 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!SoundManager::sound->IsFinished()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    bool logContains(const std::string& part) const { return log_.contains(part); }

    testsupport::TempDir dir_;
    testsupport::LogCapture log_;
};

}  // namespace

TEST_F(SoundTest, AnEffectReachesTheDeviceAsAudio) {
    SoundManager::createSoundSystem();
    ASSERT_TRUE(SoundManager::openALSoundSystem->hasDevice());
    SoundManager::playWin();
    EXPECT_TRUE(SoundManager::sound->IsPlaying());
    // Waiting comes before closing, or the effect would be cut short in the file.
    ASSERT_TRUE(waitFinished());
    SoundManager::destroySoundSystem();  // closing the device completes the file
    // Full scale is 32768, so 2000 is well above silence without tying the test to the exact
    // loudness of the effect.
    EXPECT_GT(peakOfWav(WaveDevice::wavePath()), 2000);
    EXPECT_EQ(OpenALSound::errorCount, 0);
}

// One source serves all effects. Playing the current name again succeeds, while another name is
// refused and counted as an error until the source has finished; its position is then back at 0
// and the other effect is accepted.
TEST_F(SoundTest, TheSameEffectRestartsAndAnotherOneIsDroppedWhileItSounds) {
    SoundManager::createSoundSystem();
    OpenALSound2D* sound = SoundManager::sound;
    ASSERT_TRUE(sound->Play("pqNYllPW"));  // the win effect, 0.55 s
    EXPECT_TRUE(sound->Play("pqNYllPW"));
    EXPECT_TRUE(sound->IsPlaying());

    EXPECT_FALSE(sound->Play("tlEWHCnl"));  // the click, refused by the playing source
    EXPECT_EQ(OpenALSound::errorCount, 1);
    EXPECT_TRUE(sound->IsPlaying());

    ASSERT_TRUE(waitFinished());
    EXPECT_FLOAT_EQ(sound->GetPlayPosition(), 0.0f);
    EXPECT_TRUE(sound->Play("tlEWHCnl"));
}

TEST_F(SoundTest, AFileIsReadOnceAndAMissingOneIsTriedAgainAtItsNextPlay) {
    useOwnFolder();
    SoundManager::createSoundSystem();
    OpenALSound2D* sound = SoundManager::sound;

    // The folder is still empty. The failure must not be remembered, as the same name has to work
    // once the file is there.
    EXPECT_FALSE(sound->Play("tlEWHCnl"));
    EXPECT_TRUE(logContains("OpenALSoundSystem: Ogg loading failed: tlEWHCnl"));
    EXPECT_TRUE(logContains("OpenALSound: Could not get buffer (tlEWHCnl)"));

    dir_.write("tlEWHCnl", readAll(shipped("tlEWHCnl")));
    EXPECT_TRUE(sound->Play("tlEWHCnl"));
    ASSERT_TRUE(waitFinished());

    std::remove(dir_.file("tlEWHCnl").c_str());
    EXPECT_TRUE(sound->Play("tlEWHCnl"));  // from the cached buffer
}

TEST_F(SoundTest, FilesThatDoNotDecodeAreSilentAndLogged) {
    useOwnFolder();
    const std::string ogg = plainOgg("RHccXkbl");
    struct Row {
        const char* name;
        std::string bytes;  // as stored (scrambled)
    };
    std::string wrongPassword = ogg;
    eng::xorScramble(wrongPassword, "87654321");
    std::string garbage(3000, '\x5a');
    // Cut from the plain bytes and scrambled afterwards, so the loader sees a valid Ogg beginning
    // that stops after 200 bytes. The wrong password row turns into noise when the loader
    // unscrambles it with the right one.
    std::string head = ogg.substr(0, 200);
    eng::xorScramble(garbage, ModuleSettings::kResourcePassword);
    eng::xorScramble(head, ModuleSettings::kResourcePassword);
    const Row rows[] = {{"garbage", garbage}, {"head", head}, {"wrongpw", wrongPassword}, {"empty", ""}};
    SoundManager::createSoundSystem();
    for (const Row& row : rows) {
        dir_.write(row.name, row.bytes);
        EXPECT_FALSE(SoundManager::sound->Play(row.name)) << row.name;
        EXPECT_TRUE(logContains(std::string("Ogg loading failed: ") + row.name)) << row.name;
    }
    EXPECT_FALSE(SoundManager::sound->IsPlaying());
}

TEST_F(SoundTest, MoreThanTwoChannelsIsRefused) {
    if (std::system("command -v sox > /dev/null") != 0) GTEST_SKIP() << "sox is not installed";
    useOwnFolder();
    const std::string ogg = dir_.file("three.ogg");
    // Makes a three-channel tone of 0.05 s; the file is well formed, so the channel count is the
    // reason for the refusal.
    ASSERT_EQ(std::system(("sox -V1 -n -r 8000 -c 3 '" + ogg + "' synth 0.05 sine 440").c_str()), 0);
    writeScrambled("three", readAll(ogg));
    SoundManager::createSoundSystem();
    EXPECT_FALSE(SoundManager::sound->Play("three"));
    EXPECT_TRUE(logContains("Ogg file has invalid number of channels: (3) - three"));
}

TEST_F(SoundTest, BuffersHoldTwoBytesPerSampleAndChannel) {
    SoundManager::createSoundSystem();
    for (const char* name : {"pqNYllPW", "tlEWHCnl"}) {
        // The file is decoded here separately to get the expected size: 1000 stereo frames, for
        // example, need 1000 * 2 * 2 = 4000 bytes. The buffer queries need the current OpenAL
        // context that createSoundSystem set up.
        const std::string ogg = plainOgg(name);
        DecodedOgg pcm;
        ASSERT_TRUE(
            OpenALSoundSystem::decodeOgg(reinterpret_cast<const uint8_t*>(ogg.data()), ogg.size(), pcm));
        ALuint buffer = 0;
        ASSERT_TRUE(SoundManager::openALSoundSystem->GetOpenALBuffer(name, &buffer)) << name;
        ALint size = 0, channels = 0;
        alGetBufferi(buffer, AL_SIZE, &size);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        EXPECT_EQ(channels, pcm.channels) << name;
        EXPECT_EQ(static_cast<size_t>(size), pcm.frames() * static_cast<size_t>(pcm.channels) * 2u) << name;
    }
}

TEST_F(SoundTest, EveryShippedEffectDecodes) {
    for (const std::string& name : SoundManager::effectFiles()) {
        const std::string ogg = plainOgg(name);
        DecodedOgg pcm;
        ASSERT_TRUE(
            OpenALSoundSystem::decodeOgg(reinterpret_cast<const uint8_t*>(ogg.data()), ogg.size(), pcm))
            << name;
        EXPECT_TRUE(pcm.channels == 1 || pcm.channels == 2) << name;
        // A fiftieth of the sample rate is 20 ms of frames, such as 882 at 44100 Hz.
        EXPECT_GT(pcm.frames(), static_cast<size_t>(pcm.sampleRate) / 50) << name;  // at least 20 ms
    }
    EXPECT_EQ(SoundManager::effectFiles().size(), 21u);
}

TEST_F(SoundTest, WithoutADeviceEveryEffectIsSilent) {
    // A name that no device has makes the opening fail. The manager and its sound object still
    // exist, so calls must pass through them quietly.
    SoundManager::createSoundSystem("no such device");
    EXPECT_FALSE(SoundManager::openALSoundSystem->hasDevice());
    EXPECT_TRUE(logContains("OpenALSoundSystem: no sound device"));
    SoundManager::playButtonClick();
    SoundManager::cacheAllSound();
    EXPECT_FALSE(SoundManager::sound->Play("tlEWHCnl"));
    EXPECT_FALSE(SoundManager::sound->IsPlaying());
    SoundManager::destroySoundSystem();
    SoundManager::playWin();  // no sound system at all
}

TEST_F(SoundTest, PausingTheEngineAudioLeavesEffectsSounding) {
    SoundManager::createSoundSystem();
    SoundManager::playWining();
    eng::AudioEngine::getInstance()->pauseAllEffects();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    EXPECT_TRUE(SoundManager::sound->IsPlaying());
    // The engine's audio is shared beyond this test, so its effects are not left paused.
    eng::AudioEngine::getInstance()->resumeAllEffects();
}
