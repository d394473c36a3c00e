/*
 * Checks that xorScramble combines data with a repeating key, that a second pass restores it, and
 * that FileUtils applies it when reading a resource. The first two tests work on memory alone, and
 * the last stores a scrambled file and reads it through the singleton.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Scramble.h"
#include "support/TempDir.h"

namespace {

TEST(Scramble, RoundTripsAndMatchesRepeatingKey) {
    struct Row {
        std::string key;
        size_t length;
    };
    // The eight-character key is tried one byte short of its length, at its length, and at 17,
    // where it starts a third round.
    const Row rows[] = {{"", 20},        {"k", 0},         {"k", 5},      {"12345678", 7},
                        {"12345678", 8}, {"12345678", 17}, {"a\x00z", 10}};
    for (const auto& row : rows) {
        std::string plain;
        for (size_t i = 0; i < row.length; ++i) plain += static_cast<char>(i * 37 + 11);
        std::string data = plain;
        eng::xorScramble(data, row.key);
        for (size_t i = 0; i < data.size(); ++i) {
            const char expected =
                row.key.empty() ? plain[i] : static_cast<char>(plain[i] ^ row.key[i % row.key.size()]);
            ASSERT_EQ(data[i], expected) << "key length " << row.key.size() << " byte " << i;
        }
        // XOR with the same key stream cancels itself, so one function both scrambles and
        // restores.
        eng::xorScramble(data, row.key);
        EXPECT_EQ(data, plain);
    }
}

TEST(Scramble, NinthByteMeetsFirstPasswordByteAgain) {
    const std::string password = "73910462";
    std::vector<uint8_t> data(12, 0);  // zero bytes show the key stream itself
    eng::xorScramble(data, password);
    EXPECT_EQ(data[0], '7');
    EXPECT_EQ(data[7], '2');
    EXPECT_EQ(data[8], '7');
    EXPECT_EQ(data[9], '3');
    // Byte 11 uses key position 11 % 8 = 3.
    EXPECT_EQ(data[11], '1');
}

TEST(Scramble, FileUtilsReadsAndUnscramblesAFile) {
    testsupport::TempDir dir;
    const std::string password = "73910462";
    std::string plain = "<plist><dict><key>name</key><string>x</string></dict></plist>";
    std::string scrambled = plain;
    eng::xorScramble(scrambled, password);
    dir.write("quorbeltext/localizationquorbel", scrambled);

    // Starts from a new instance, since the first read relies on no password having been set.
    eng::FileUtils::destroyInstance();
    auto* fu = eng::FileUtils::getInstance();
    fu->setResourceRoot(dir.path());
    fu->setSearchPaths({"quorbeltext"});

    std::string out;
    ASSERT_TRUE(fu->getScrambledFileData("localizationquorbel", out));
    EXPECT_EQ(out, scrambled) << "no password: bytes as stored";
    fu->setResourcePassword(password);
    ASSERT_TRUE(fu->getScrambledFileData("localizationquorbel", out));
    EXPECT_EQ(out, plain);
    std::vector<uint8_t> bytes = fu->getScrambledFileData("localizationquorbel");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), plain);
    // out still holds the text of the last good read, so the failed call has to clear it.
    EXPECT_FALSE(fu->getScrambledFileData("missing", out));
    EXPECT_TRUE(out.empty());
    // Drops the instance so that its password and temporary root do not reach a later test.
    eng::FileUtils::destroyInstance();
}

}  // namespace
