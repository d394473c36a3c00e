/*
 * Checks how FileUtils turns a resource name into a file, reads its bytes and reports misses. Each
 * test writes files into its own temporary folder, and the fixture points a newly created
 * FileUtils singleton at it with four search folders. Results are compared as file contents, full
 * paths and captured log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The singleton outlives a single test, so it is dropped first; otherwise paths and
        // already reported misses would carry over.
        eng::FileUtils::destroyInstance();
        fu = eng::FileUtils::getInstance();
        fu->setResourceRoot(dir.path());
        fu->setSearchPaths({"fonts", "quorbelimg", "quorbeltext", "quorbelsound"});
    }
    void TearDown() override { eng::FileUtils::destroyInstance(); }
    std::string read(const std::string& name) {
        std::string out;
        // The marker keeps a failed read apart from an empty file, which succeeds with an empty
        // string.
        return fu->getFileData(name, out) ? out : "<missing>";
    }

    testsupport::TempDir dir;
    eng::FileUtils* fu = nullptr;
    testsupport::LogCapture log;
};

TEST_F(FileUtilsTest, RootFirstThenSearchFoldersInOrder) {
    dir.write("quorbellogin", "root");
    dir.write("fonts/quorbellogin", "fonts");
    dir.write("quorbelimg/bg.png", "img");
    dir.write("quorbeltext/bg.png", "text");
    dir.write("quorbelsound/bg.png", "sound");
    dir.write("quorbelsound/click.ogg", "sound");
    dir.write("quorbelimg/util/card/x.png", "card in img");
    dir.write("quorbeltext/util/card/x.png", "card in text");

    struct Row {
        const char* name;
        const char* expected;
    } rows[] = {
        {"quorbellogin", "root"},     {"bg.png", "img"},
        {"click.ogg", "sound"},       {"util/card/x.png", "card in img"},
        {"nothing.png", "<missing>"},
    };
    // The root wins for quorbellogin, and quorbelimg wins for bg.png because it precedes the other
    // two folders holding one. Names with subfolders are searched in the same order.
    for (const auto& row : rows) EXPECT_EQ(read(row.name), row.expected) << row.name;

    EXPECT_EQ(fu->fullPathForFilename("bg.png"), dir.path() + "/quorbelimg/bg.png");
    // An absolute path is taken as it is. Searching by its last part would have given the copy in
    // quorbelimg.
    EXPECT_EQ(fu->fullPathForFilename(dir.path() + "/quorbeltext/bg.png"),
              dir.path() + "/quorbeltext/bg.png");
}

TEST_F(FileUtilsTest, MissIsLoggedOncePerNameAndFoldersAreNotFiles) {
    dir.write("quorbelimg/sub/a.png", "a");
    EXPECT_EQ(fu->fullPathForFilename("gone.png"), "");
    EXPECT_EQ(fu->fullPathForFilename("gone.png"), "");
    EXPECT_TRUE(fu->getDataFromFile("gone.png").empty());
    EXPECT_EQ(fu->fullPathForFilename("sub"), "") << "a folder is not a file";
    EXPECT_FALSE(fu->isFileExist("other.png"));
    // Three failed lookups of gone.png through two different functions leave one line, so they
    // share the record of reported names. other.png is absent because an existence check does not
    // log.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"FileUtils: file not found: gone.png",
                                                     "FileUtils: file not found: sub"}));
    EXPECT_TRUE(fu->isFileExist("sub/a.png"));
    EXPECT_EQ(log.lines().size(), 2u) << "isFileExist stays quiet";
}

TEST_F(FileUtilsTest, ReadsWholeFilesBytesIntact) {
    // The explicit length is needed because the first byte is zero and would end a C string. The
    // \r\n pair and \x1a would suffer if the file were read in text mode.
    std::string binary("\x00\x01\xff\r\n\x1a", 6);
    binary += std::string(100000, 'z');
    dir.write("quorbelsound/blob.bin", binary);
    dir.write("empty.txt", "");
    EXPECT_EQ(read("blob.bin"), binary);
    std::vector<uint8_t> bytes = fu->getDataFromFile("blob.bin");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
    EXPECT_EQ(read("empty.txt"), "");
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithSlash) {
    fu->setWritablePath(dir.file("data/cardmodule"));
    const std::string w = fu->getWritablePath();
    // The path was set without a final slash and neither folder level existed, so both the slash
    // and the folders come from FileUtils.
    EXPECT_EQ(w, dir.path() + "/data/cardmodule/");
    EXPECT_TRUE(std::filesystem::is_directory(w));
}

}  // namespace
