#include <gtest/gtest.h>

#include <string>

#include "com/security/model/ModuleSettings.h"
#include "com/security/model/SoundManager.h"
#include "engine/base/FileUtils.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/WaveDevice.h"

namespace {

using Opening = OpenALSoundSystem::Opening;

::testing::Environment* const kWaveDevice = ::testing::AddGlobalTestEnvironment(new testsupport::WaveDevice);

// The device opens on a thread of its own while this one goes on with sounds made before it.
class SoundOpeningTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets");
        files->setSearchPaths({"quorbelsound"});
        files->setResourcePassword(ModuleSettings::kResourcePassword);
    }
    void TearDown() override {
        testsupport::ModuleTest::TearDown();
        eng::FileUtils::destroyInstance();
    }

    testsupport::LogCapture log_;
};

TEST_F(SoundOpeningTest, EffectsBeforeTheDeviceAreSilentAndItsSettingsWaitForIt) {
    SoundManager::createSoundSystem(nullptr, Opening::InBackground);
    OpenALSoundSystem* system = SoundManager::openALSoundSystem;
    ASSERT_NE(system, nullptr);
    ASSERT_NE(SoundManager::sound, nullptr);
    // Whether or not the device is there yet, these neither block nor fail loudly.
    system->SetGlobalVolume(0.25f);
    SoundManager::playButtonClick();
    SoundManager::sound->SetPan(0.5f);

    ASSERT_TRUE(system->waitUntilOpen());
    EXPECT_TRUE(system->hasDevice());
    ALfloat gain = 0;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.25f);
    EXPECT_TRUE(SoundManager::sound->Play("pqNYllPW"));
    EXPECT_TRUE(SoundManager::sound->IsPlaying());
    EXPECT_EQ(OpenALSound::errorCount, 0);
}

TEST_F(SoundOpeningTest, ARefusedDeviceLeavesEveryEffectSilent) {
    SoundManager::createSoundSystem("no such device", Opening::InBackground);
    EXPECT_FALSE(SoundManager::openALSoundSystem->waitUntilOpen());
    EXPECT_TRUE(log_.contains("OpenALSoundSystem: no sound device"));
    SoundManager::cacheAllSound();
    SoundManager::playWin();
    EXPECT_FALSE(SoundManager::sound->Play("tlEWHCnl"));
    EXPECT_FALSE(SoundManager::sound->IsPlaying());
    EXPECT_EQ(OpenALSound::sourceCounter, 0);
}

// Shutting down while the device is still opening waits for it and closes it: a device opened
// at once afterwards works.
TEST_F(SoundOpeningTest, ShutdownDuringTheOpeningClosesTheDevice) {
    for (int i = 0; i < 4; ++i) {
        SoundManager::createSoundSystem(nullptr, Opening::InBackground);
        SoundManager::destroySoundSystem();
    }
    EXPECT_EQ(OpenALSound::sourceCounter, 0);
    SoundManager::createSoundSystem();
    EXPECT_TRUE(SoundManager::openALSoundSystem->hasDevice());
    EXPECT_TRUE(SoundManager::sound->Play("tlEWHCnl"));
}

}  // namespace
