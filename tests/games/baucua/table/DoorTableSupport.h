#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/model/ModuleState.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/ClientListener.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "games/table/frame/TableFrameSupport.h"
#include "support/GamePacketFixtures.h"
#include "support/RecordingScreenPort.h"
#include "support/ScreenShots.h"

// Fixtures of the door-table tests: a clean module and director with the table sheets loaded,
// packets handed to a listener as the socket manager hands them, the packets the table sent and
// what it asked of the screen port.
namespace doortable {

using gamepackets::Body;
using gamepackets::intList;
using gamepackets::shortList;

constexpr int32_t kMe = 1001;

inline void loadDoorSheets() {
    for (const char* sheet : {"quorbelingame3", "quorbelingame4"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

class DoorTableTest : public table_test::TableTest {
protected:
    void SetUp() override {
        ModuleState::resetForTests();
        TableTest::SetUp();
        loadDoorSheets();
        ScreenPort::install(&port);
        UserVO::userId = kMe;
        // The lobby under the table, so a popped table reveals it.
        director()->pushScene(eng::Scene::create());
        frame();
    }
    void TearDown() override {
        ModuleState::resetForTests();
        TableTest::TearDown();
    }

    static void deliver(ClientListener& listener, const std::vector<char>& body) {
        CPacket packet(body.data(), static_cast<int>(body.size()));
        packet.parseHeader();
        listener.onReceived(&packet);
        frame();
    }

    // The payload of the last packet sent with `command`, empty when none was.
    std::vector<uint8_t> lastSent(int command) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->command == command) return it->payload;
        return {};
    }
    size_t sentCount(int command) const {
        size_t n = 0;
        for (const auto& s : sent) n += s.command == command;
        return n;
    }
    static std::vector<uint8_t> ints(std::initializer_list<int32_t> values) {
        std::vector<uint8_t> out;
        for (int32_t v : values)
            for (int shift = 24; shift >= 0; shift -= 8)
                out.push_back(static_cast<uint8_t>(uint32_t(v) >> shift));
        return out;
    }
    // True when some toast (or other label) on the running scene shows the text.
    static bool shows(const std::string& text) {
        return !eng::findByText(director()->getRunningScene(), text).empty();
    }

    testsupport::RecordingScreenPort port;
};

// Writes the running frame as a PNG under the build folder's screens/ and checks it is the
// design size and not one flat colour.
class DoorRenderTest : public testsupport::OffscreenTest<DoorTableTest> {};

}  // namespace doortable
