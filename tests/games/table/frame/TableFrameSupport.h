#pragma once

#include <string>
#include <vector>

#include "com/security/model/SoundManager.h"
#include "com/security/network/CPacket.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

namespace table_test {

// The word of an effect file, for the sounds a test expects.
inline std::string soundWord(const std::string& file) {
    static const char* const words[] = {"arrange", "click", "close", "deal", "eat",   "endgame", "getcard",
                                        "getchip", "mom",   "phom",  "show", "spend", "throw",   "timeup",
                                        "u",       "win",   "in",    "out",  "dice",  "wining",  "lost"};
    const auto& files = SoundManager::effectFiles();
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i] == file) return words[i];
    return file;
}

struct Sent {
    int command;
    std::vector<uint8_t> payload;
};

// A scene on a clean director, with the sounds played and the packets sent recorded.
class TableTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        installRecorders();
    }
    // The module reset in the middle of a test, which also takes the recorders away.
    void resetModule() {
        ModuleState::resetForTests();
        testsupport::useDevResources();
        installRecorders();
    }
    void TearDown() override {
        SocketSend::setRecorder(nullptr);
        SoundManager::setPlayObserver(nullptr);
        ToolkitTest::TearDown();
    }

    size_t count(const std::string& sound) const {
        size_t n = 0;
        for (const auto& s : sounds) n += s == sound;
        return n;
    }
    std::vector<int> sentCommands() const { return sentSince(0); }
    // The commands of the packets sent from the `from`th on.
    std::vector<int> sentSince(size_t from) const {
        std::vector<int> ids;
        for (size_t i = from; i < sent.size(); ++i) ids.push_back(sent[i].command);
        return ids;
    }

    std::vector<std::string> sounds;
    std::vector<Sent> sent;

private:
    void installRecorders() {
        SoundManager::setPlayObserver([this](const char* file) { sounds.push_back(soundWord(file)); });
        SocketSend::setRecorder([this](const CPacket& p) {
            sent.push_back({p.commandId, std::vector<uint8_t>(p.getData(), p.getData() + p.getSize())});
        });
    }
};

}  // namespace table_test
