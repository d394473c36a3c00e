/*
 * Tests a persistent key-value store against a real file in a temporary folder. The fixture keeps
 * a raw pointer to the store's singleton, and open() destroys and recreates that instance on the
 * same path, so a value read after open() has to come from the disk. No test calls a save or
 * flush: the tests expect a setter to have written the file by the time it returns. File modes,
 * the leftover files and the captured log are checked beside the values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("settings.json");
        open();
    }
    void TearDown() override { eng::SettingsStore::destroyInstance(); }
    // A new instance, as after a restart of the process.
    eng::SettingsStore* open() {
        // The old instance goes first, or getInstance() could hand back the one that still holds
        // the values in memory. A pointer saved from an earlier open() dangles after this line.
        eng::SettingsStore::destroyInstance();
        store = eng::SettingsStore::getInstance();
        store->setPath(path);
        return store;
    }
    static unsigned modeOf(const std::string& p) {
        struct stat st {};
        // A file that cannot be read by stat gives 0, so a comparison with 0600 fails for a
        // missing file too.
        return stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    std::string allLog() const { return log.text(); }

    testsupport::TempDir dir;
    std::string path;
    eng::SettingsStore* store = nullptr;
    // Being a member, the capture starts before SetUp and so covers the first open() as well.
    testsupport::LogCapture log;
};

TEST_F(SettingsStoreTest, ReopenReadsBackEveryType) {
    store->setStringForKey("kToken", "tok-canary-123 \"quoted\"\n");
    store->setIntegerForKey("NOTIFY_ID_KEY_3_7", -42);
    store->setBoolForKey("sound", true);
    store->setDoubleForKey("volume", 0.1);
    // The second write to the key must win. Both values contain "canary", the word the log is
    // searched for at the end, so a logged value would show.
    store->setStringForKey("kToken", "tok-canary-456");

    open();
    EXPECT_EQ(store->getStringForKey("kToken", "d"), "tok-canary-456");
    EXPECT_EQ(store->getIntegerForKey("NOTIFY_ID_KEY_3_7", 5), -42);
    EXPECT_TRUE(store->getBoolForKey("sound", false));
    EXPECT_EQ(store->getDoubleForKey("volume", 9), 0.1);
    EXPECT_EQ(store->getStringForKey("absent", "dflt"), "dflt");
    EXPECT_EQ(store->getIntegerForKey("absent", 77), 77);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(allLog().find("canary"), std::string::npos) << allLog();
}

TEST_F(SettingsStoreTest, ReadsAcrossTypesOrFallsBackToDefault) {
    store->setStringForKey("num", "12");
    store->setStringForKey("word", "abc");
    store->setIntegerForKey("int", 3);
    store->setStringForKey("big", "99999999999");
    EXPECT_EQ(store->getIntegerForKey("num", -1), 12);
    EXPECT_EQ(store->getIntegerForKey("word", -1), -1);
    // 99999999999 is past the 32-bit maximum of 2147483647, and the default is expected rather
    // than a truncated number.
    EXPECT_EQ(store->getIntegerForKey("big", -1), -1);
    EXPECT_EQ(store->getStringForKey("int"), "3");
    EXPECT_FALSE(store->getBoolForKey("word", false));
    EXPECT_EQ(store->getDoubleForKey("int", 0), 3.0);
}

TEST_F(SettingsStoreTest, StrayTemporaryFileFromACrashLosesNothing) {
    store->setStringForKey("kToken", "before-crash");
    store->setIntegerForKey("count", 7);
    // A crash after writing part of the next temporary file, before its rename.
    {
        std::ofstream tmp(path + ".tmp", std::ios::binary);
        tmp << "{\"kToken\":\"half-writ";
    }
    // The leftover gets a wider mode than 0600, so the later mode check also shows that the mode
    // of the stray file does not carry over to the settings file.
    chmod((path + ".tmp").c_str(), 0644);

    open();
    EXPECT_EQ(store->getStringForKey("kToken"), "before-crash");
    EXPECT_EQ(store->getIntegerForKey("count"), 7);
    store->setIntegerForKey("count", 8);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    open();
    EXPECT_EQ(store->getIntegerForKey("count"), 8);
    EXPECT_EQ(store->getStringForKey("kToken"), "before-crash");
}

TEST_F(SettingsStoreTest, UnreadableFileIsKeptAsideNotOverwritten) {
    // SetUp has already opened a store on this path. It is destroyed before the broken text is
    // written, so that a new instance meets that text.
    eng::SettingsStore::destroyInstance();
    { std::ofstream(path) << "{not json"; }
    open();
    EXPECT_EQ(store->getStringForKey("kToken", "none"), "none");
    store->setStringForKey("kToken", "fresh");
    std::stringstream aside;
    // If the file was not set aside, nothing is copied and the comparison with the broken text
    // fails.
    aside << std::ifstream(path + ".bad").rdbuf();
    EXPECT_EQ(aside.str(), "{not json");
    open();
    EXPECT_EQ(store->getStringForKey("kToken"), "fresh");
}

}  // namespace
