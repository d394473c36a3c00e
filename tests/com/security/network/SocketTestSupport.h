#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/ClientListener.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"

namespace nettest {

// What the listeners saw, in order, as "name:event:value".
struct EventLog {
    std::vector<std::string> events;
    std::vector<std::vector<char>> bodies;  // bodies of packets received by the lobby listener
    int freed = 0;

    std::vector<std::string> named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

class RecordingListener : public ClientListener {
public:
    RecordingListener(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~RecordingListener() override { ++m_log.freed; }

    void onFinishConnect(bool connected) override {
        m_log.events.push_back(m_name + ":connect:" + (connected ? "1" : "0"));
        if (onConnect) onConnect(connected);
    }
    void onDisconnected(int code) override {
        m_log.events.push_back(m_name + ":lost:" + std::to_string(code));
        if (onLost) onLost(code);
    }
    void onReceived(CPacket* packet) override {
        m_log.events.push_back(m_name + ":recv:" + std::to_string(packet->commandId));
        if (m_name == "lobby")
            m_log.bodies.emplace_back(packet->getData(), packet->getData() + packet->getCapacity());
        if (onPacket) onPacket(packet);
    }

    std::function<void(bool)> onConnect;
    std::function<void(int)> onLost;
    std::function<void(CPacket*)> onPacket;

private:
    EventLog& m_log;
    std::string m_name;
};

inline void sendPacket(int16_t command, int controller = 1,
                       const std::function<void(MessageBuffer&)>& fill = {}) {
    CPacket p(100);
    p.commandId = command;
    p.controllerId = controller;
    if (fill) fill(p.buffer);
    p.pack();
    SocketEV::getInstance()->send(&p);
}

// Each test starts with a fresh engine and module state, counts the waiting cover and captures
// the log.
class SocketFixture : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        ScreenPort::install(&m_covers);
        socket = SocketEV::getInstance();
    }

    // Installs a recording pair; the lobby listener answers the connect with the hello.
    std::pair<RecordingListener*, RecordingListener*> installPair(bool withGame = true,
                                                                  bool sendHello = true) {
        auto* lobby = new RecordingListener(log, "lobby");
        auto* game = withGame ? new RecordingListener(log, "game") : nullptr;
        if (sendHello)
            lobby->onConnect = [](bool ok) {
                if (ok) sendPacket(0, 0);
            };
        socket->setListener(lobby, game);
        return {lobby, game};
    }

    // Steps frames (no virtual time passes) until `done`, waiting at most `limit` of real time
    // for the I/O behind it.
    static bool stepUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(2000), float dt = 0) {
        return testsupport::stepUntil(done, limit, dt);
    }

    // Steps `frames` frames with real I/O running meanwhile; for "nothing more arrives" checks.
    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            eng::Director::getInstance()->stepFrame(0);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    bool logContains(const std::string& needle) { return m_log.contains(needle); }
    int logCount(const std::string& needle) { return static_cast<int>(m_log.count(needle)); }
    // The captured log, to explain a failure.
    std::string logText() const { return m_log.text(); }

    // A loopback port with nobody listening.
    static uint16_t closedPort();

    // Outlives the manager, which frees the listeners that write into it.
    EventLog log;
    SocketEV* socket = nullptr;
    int coverShown = 0;
    int coverHidden = 0;

private:
    // Counts the waiting cover the socket manager asks for.
    class CoverCounter : public ScreenPort {
    public:
        explicit CoverCounter(SocketFixture& f) : m_f(f) {}
        void startWaitingScreen(int) override { ++m_f.coverShown; }
        void stopWaitingScreen() override { ++m_f.coverHidden; }

    private:
        SocketFixture& m_f;
    };

    testsupport::LogCapture m_log;
    CoverCounter m_covers{*this};
};

inline uint16_t SocketFixture::closedPort() {
    devserver::DevServer probe{devserver::Scenario()};
    if (!probe.start()) return 1;
    uint16_t port = probe.port();
    probe.stop();
    return port;
}

inline bool contains(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& e : v)
        if (e == s) return true;
    return false;
}

}  // namespace nettest
