/*
 * Checks how ConfigLoader reads the scrambled message table and answers lookups through CFS and
 * CFI. The tests run either on the shipped table or on one that writeTable scrambles into the
 * test's folder. File root and password must be set before loadLookupData, since that call finds
 * and unscrambles the file. A lookup that finds no text gives back the key itself, which is how
 * the failure tests recognise an empty table.
 */
#include <fstream>

#include "ConfigFixture.h"
#include "engine/base/Scramble.h"

namespace {

class MessageTableTest : public ConfigTest {
protected:
    // A table of our own in a folder of its own, scrambled with `password`.
    void writeTable(const std::string& text, const std::string& password) {
        // xorScramble changes its argument in place, so the caller's text is copied first.
        std::string data = text;
        eng::xorScramble(data, password);
        // The temporary stream closes at the end of this statement, so the whole table is on disk
        // before a loader looks for it.
        std::ofstream(dir_ + "/localizationquorbel", std::ios::binary) << data;
        eng::FileUtils::getInstance()->setResourceRoot(dir_);
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
};

}  // namespace

TEST_F(MessageTableTest, TheShippedTableHasATextForEveryKeyTheModuleUses) {
    ConfigLoader* loader = ConfigLoader::getInstance();
    ASSERT_TRUE(loader->loadLookupData());
    const char* keys[] = {"c_m1015", "c_m120",   "c_m12a",  "c_m3022",   "t_m43",  "t_m44",
                          "t_m61",   "c_m500_8", "mp_4_10", "t_m_stt_3", "t_nh_4", "c_m1111_a_8"};
    for (const char* key : keys) {
        const std::string text = loader->CFS(key);
        EXPECT_FALSE(text.empty()) << key;
        // A missing key comes back as itself and not as an empty string, so the check above would
        // not notice it.
        EXPECT_NE(text, key) << key;
    }
    EXPECT_FALSE(logContains("no text for message key"));
}

TEST_F(MessageTableTest, AnUnknownKeyAnswersTheKeyAndIsLoggedOnce) {
    ConfigLoader* loader = ConfigLoader::getInstance();
    ASSERT_TRUE(loader->loadLookupData());
    EXPECT_EQ(loader->CFS("no_such_key"), "no_such_key");
    EXPECT_EQ(loader->CFS("no_such_key"), "no_such_key");
    EXPECT_EQ(countLogs("no text for message key: no_such_key"), 1u);
}

TEST_F(MessageTableTest, TheWrongPasswordLeavesNoTableAndSaysWhy) {
    eng::FileUtils::getInstance()->setResourcePassword("87654321");
    ConfigLoader* loader = ConfigLoader::getInstance();
    EXPECT_FALSE(loader->loadLookupData());
    EXPECT_TRUE(logContains("ConfigLoader: message table unreadable"));
    EXPECT_EQ(loader->CFS("c_m1015"), "c_m1015");
}

TEST_F(MessageTableTest, BrokenTablesLeaveNoTable) {
    struct Row {
        const char* text;
        const char* logPart;
    };
    // In order: JSON cut off before its closing braces, a table under another name, and an array
    // where the object belongs.
    const Row rows[] = {
        {"{\"ConfigClient\":{\"c_m1\":\"a\"", "message table unreadable"},
        {"{\"Other\":{\"c_m1\":\"a\"}}", "no object \"ConfigClient\""},
        {"{\"ConfigClient\":[\"a\"]}", "no object \"ConfigClient\""},
    };
    for (const Row& row : rows) {
        writeTable(row.text, ModuleSettings::kResourcePassword);
        // A new loader for each row, so no state from the previous one can answer for this table.
        ConfigLoader::destroyInstance();
        EXPECT_FALSE(ConfigLoader::getInstance()->loadLookupData()) << row.text;
        EXPECT_TRUE(logContains(row.logPart)) << row.text;
        EXPECT_EQ(ConfigLoader::getInstance()->CFS("c_m1"), "c_m1") << row.text;
    }
}

TEST_F(MessageTableTest, TextsAndNumbersOfATable) {
    writeTable("{\"ConfigClient\":{\"c_m1\":\"Xin ch\u00e0o\",\"n\":2.5,\"c_m2\":3}}",
               ModuleSettings::kResourcePassword);
    ConfigLoader* loader = ConfigLoader::getInstance();
    ASSERT_TRUE(loader->loadLookupData());
    EXPECT_EQ(loader->CFS("c_m1"), "Xin ch\u00e0o");
    EXPECT_EQ(loader->CFS("c_m2"), "c_m2");  // not a text
    EXPECT_DOUBLE_EQ(loader->CFI("n"), 2.5);
    EXPECT_DOUBLE_EQ(loader->CFI("c_m1"), 0.0);
}

TEST_F(MessageTableTest, AMissingTableIsLogged) {
    eng::FileUtils::getInstance()->setResourceRoot(dir_);
    eng::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_FALSE(ConfigLoader::getInstance()->loadLookupData());
    EXPECT_TRUE(logContains("message table missing"));
}
