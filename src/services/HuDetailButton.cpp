/*
 * Keeps a jackpot total on a button from two sources: an HTTP request sent on entering and by a
 * timer, and onUpdateHuTotalMoney called through the socket listener. onResponse stores a good
 * HTTP answer in the static lastTotal, which init of a later button shows at once. The button is
 * registered as a listener between onEnter and onExit, and a click opens a HuDetailView on the
 * running scene.
 */
#include "services/HuDetailButton.h"

#include <cmath>
#include <cstdlib>

#include "com/security/model/UserVO.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/HuDetailView.h"
#include "ui/ButtonUtil.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

double HuDetailButton::lastTotal = 0;

namespace {
// Null when no listener is installed or when it is not a SocketListener; the callers test for
// that.
SocketListener* lobbyDispatcher() {
    return dynamic_cast<SocketListener*>(SocketEV::getInstance()->getListener());
}
}  // namespace

HuDetailButton* HuDetailButton::create() {
    return eng::createRef<HuDetailButton>();
}

// onExit can remove the button just from the listener installed at that moment, and does nothing
// if the cast fails. This static call needs no listener at hand.
HuDetailButton::~HuDetailButton() {
    SocketListener::forgetObserver(this);
}

std::string HuDetailButton::totalUrl() {
    return "http://" + ApiPortal::domain + "/" + ApiPortal::kPathEvents +
           "?method=hu_detail&sk=" + eng::HttpClient::escape(UserVO::getToken());
}

std::string HuDetailButton::totalText(double total) {
    // Written as a negated test so that NaN also gives the loading text, along with zero, the
    // start value of lastTotal, and negatives. Otherwise the fraction is dropped: 1234.9 is
    // formatted as 1234.
    if (!(total > 0)) return "Loading...";
    return StringUtil::formatNumber(static_cast<int64_t>(std::floor(total)), 3, false);
}

bool HuDetailButton::init() {
    if (!eng::Node::init()) return false;
    m_menu = eng::Menu::create();
    m_menu->setPosition(-250, -25);
    m_menu->setTouchPriority(0);
    addChild(m_menu, 100);
    eng::MenuItemSprite* button = ButtonUtil::createButtonWithImage(
        "game/hu/icon_hu.png", this, menu_selector(HuDetailButton::onClickBtn));
    if (!button) return false;
    m_menu->addChild(button);
    m_total = LabelUtil::createLabelUtil(totalText(lastTotal).c_str(), 25, eng::Color3B(255, 255, 0),
                                         "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_total) return false;
    // Placed in the button's own coordinates, as the label is its child and moves with it.
    m_total->setPosition(button->getContentSize().width / 2 - 2, button->getContentSize().height / 2 + 25);
    button->addChild(m_total);
    schedule(schedule_selector(HuDetailButton::onUpdate), kPollSeconds);
    return true;
}

void HuDetailButton::onEnter() {
    eng::Node::onEnter();
    if (SocketListener* dispatcher = lobbyDispatcher()) dispatcher->addListener(this);
    // Asks at once; the timer set in init would bring the first request only after kPollSeconds.
    getNewDetail();
}

void HuDetailButton::onExit() {
    if (SocketListener* dispatcher = lobbyDispatcher()) dispatcher->removeEventListener(this);
    eng::Node::onExit();
}

void HuDetailButton::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority);
}

// The timer keeps running at a table and the check is made on each tick, so polling resumes by
// itself once the client listener is gone.
void HuDetailButton::onUpdate(float) {
    // At a table the game server sends the total itself.
    if (SocketEV::getInstance()->getClientListener() == nullptr) getNewDetail();
}

void HuDetailButton::getNewDetail() {
    const std::string url = totalUrl();
    // The URL carries the session token, so the log gets the result of maskedUrl and not the URL
    // itself.
    ENG_LOGD("HuDetailButton: total: %s", ApiPortal::maskedUrl(url).c_str());
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag("news_list");
    request->setResponseCallback(this, httpresponse_selector(HuDetailButton::onResponse));
    eng::HttpClient::getInstance()->send(request);
}

// A failed answer returns early and leaves both the label and lastTotal at their former values.
void HuDetailButton::onResponse(eng::HttpClient*, eng::HttpResponse* response) {
    ApiPortalAnswer answer;
    if (!answer.read(response, "HuDetailButton: total") || answer.ec != 0) return;
    char* end = nullptr;
    const double total = std::strtod(answer.msg.c_str(), &end);
    // An unmoved end pointer means no number was read, as with an empty text. The finite test is
    // needed because strtod also accepts "inf" and "nan" and returns infinity on overflow.
    if (end == answer.msg.c_str() || !std::isfinite(total)) return;
    lastTotal = total;
    m_total->setString(totalText(total));
}

// Changes the label alone; lastTotal keeps the value of the last HTTP answer.
void HuDetailButton::onUpdateHuTotalMoney(int64_t total) {
    m_total->setString(StringUtil::formatNumber(total, 3, false));
}

void HuDetailButton::onClickBtn(eng::Ref*) {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (running == nullptr) return;
    if (HuDetailView* view = HuDetailView::create()) {
        // Replaces the -10001 that the view's init has set; the view passes -7203 on to its
        // controls.
        view->setTouchPriority(-7202);
        running->addChild(view, 1000);
    }
}
