/*
 * Checks an account record kept in a text file by reading it back through fresh SharedAccount
 * objects on the same path. Each test gets its own temporary directory, so no state passes from
 * one to the next. The account is set up with init, then changed through update or addGold, and
 * the result is read from the file. The tests cover refused files, the floor and history limit of
 * addGold, and updates from several threads.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SharedAccount.h"

namespace {

using devaccount::AccountRecord;
using devaccount::SharedAccount;

class SharedAccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
        char dir[] = "/tmp/sharedaccount.XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
        path = m_dir + "/account.txt";
    }
    void TearDown() override {
        // rmdir removes only an empty directory, so the file goes first.
        std::remove(path.c_str());
        ::rmdir(m_dir.c_str());
    }
    std::string path;

private:
    std::string m_dir;
};

TEST_F(SharedAccountTest, ARecordSurvivesTheFileAndInitKeepsWhatIsThere) {
    SharedAccount a(path);
    AccountRecord start;
    start.gold = 5000;
    start.safe = 7;
    start.giftTaken = true;
    start.exchanges = {1, 1};
    start.history = {"12000 card top-up", "-60000 prize exchange"};
    ASSERT_TRUE(a.init(start));
    AccountRecord other;
    other.gold = 1;
    ASSERT_TRUE(SharedAccount(path).init(other));  // already holds an account
    AccountRecord read;
    ASSERT_TRUE(SharedAccount(path).read(read));
    EXPECT_EQ(read.gold, 5000);
    EXPECT_EQ(read.safe, 7);
    EXPECT_TRUE(read.giftTaken);
    EXPECT_EQ(read.exchanges, start.exchanges);
    EXPECT_EQ(read.history, start.history);
}

TEST_F(SharedAccountTest, AFileThatHoldsNoAccountIsRefusedAndLeftAlone) {
    const char* rows[] = {"", "account x 1 0\nexchanges 0\n", "account 5 1 0\nexchanges 3 1\n",
                          "account -5 0 0\nexchanges 0\n", "account 5 0 0\nexchanges 0\nother line\n"};
    for (const char* text : rows) {
        // The temporary stream is closed at the end of this statement, so the text is on file
        // before it is read.
        std::ofstream(path, std::ios::trunc) << text;
        SharedAccount a(path);
        AccountRecord r;
        EXPECT_FALSE(a.read(r)) << text;
        bool called = false;
        EXPECT_FALSE(a.update([&](AccountRecord&) { called = true; })) << text;
        EXPECT_FALSE(called) << text;
        std::ifstream in(path);
        const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(after, text);
    }
}

TEST_F(SharedAccountTest, GoldStaysAtOrAboveZeroAndTheHistoryIsBounded) {
    SharedAccount a(path);
    AccountRecord start;
    start.gold = 100;
    ASSERT_TRUE(a.init(start));
    // 100 - 500 stops at 0, and the new balance is returned. The text holds a line break although
    // the file is read by lines; the calls below must still be able to read it.
    EXPECT_EQ(a.addGold(-500, "lost\nat a table"), 0);
    for (size_t i = 0; i < SharedAccount::kMaxHistory + 20; ++i) a.addGold(1, "won " + std::to_string(i));
    AccountRecord r;
    ASSERT_TRUE(a.read(r));
    // The balance restarts from 0, so it equals the number of +1 calls. The last i is kMaxHistory
    // + 19, and the entry has the amount in front of its text.
    EXPECT_EQ(r.gold, static_cast<int64_t>(SharedAccount::kMaxHistory + 20));
    ASSERT_EQ(r.history.size(), SharedAccount::kMaxHistory);
    EXPECT_EQ(r.history.back(), "1 won " + std::to_string(SharedAccount::kMaxHistory + 19));
}

TEST_F(SharedAccountTest, UpdatesFromManyThreadsAreNeverLost) {
    AccountRecord start;
    ASSERT_TRUE(SharedAccount(path).init(start));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            SharedAccount mine(path);  // its own descriptor, as another process has
            for (int i = 0; i < 100; ++i) mine.update([](AccountRecord& r) { r.gold += 1; });
        });
    for (auto& t : threads) t.join();
    AccountRecord r;
    ASSERT_TRUE(SharedAccount(path).read(r));
    // 4 threads times 100 updates; two that read the same old value would leave less.
    EXPECT_EQ(r.gold, 400);
}

}  // namespace
