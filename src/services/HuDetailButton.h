#pragma once

#include <string>

#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/Node.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Menu;
}  // namespace eng
class LabelUtil;

// The floating jackpot button: shows the jackpot total, polls it every 5 s while no game
// listener is installed, follows the lobby's jackpot notification, and opens the history.
class HuDetailButton : public eng::Node, public SocketEventListenter {
public:
    static constexpr float kPollSeconds = 5;

    // The last total received over HTTP, kept for the next button.
    static double lastTotal;

    static HuDetailButton* create();
    bool init() override;
    ~HuDetailButton() override;
    const char* typeName() const override { return "HuDetailButton"; }

    void onEnter() override;
    void onExit() override;
    void setTouchPriority(int priority);
    void onUpdate(float dt);
    void getNewDetail();
    void onResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onUpdateHuTotalMoney(int64_t total) override;
    void onClickBtn(eng::Ref* sender);

    // The total request, the session token escaped.
    static std::string totalUrl();
    static std::string totalText(double total);

    LabelUtil* getTotalLabel() const { return m_total; }

private:
    eng::Menu* m_menu = nullptr;
    LabelUtil* m_total = nullptr;
};
