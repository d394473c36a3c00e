/*
 * Shows the seven login days as cells on a panel over a dimmed screen, sends the claim and reports
 * its result. init builds the cells first, then applies the gold and states from ladder to them by
 * index. The button runs onClickNhan, which takes the popup out of the scene before the request
 * goes. onNhanQuaResponse updates the shared UserVO and, on success, opens a message that hands on
 * to onShowPopupSukien. The object must therefore outlive its place in the scene, and the last
 * step looks up the running scene instead of a parent.
 */
#include "services/thuongngayView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/HeaderLayout.h"
#include "services/IapHelp.h"
#include "services/NewsView.h"
#include "services/thuongngayitem.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"

using eng::Vec2;

namespace {
// Tag under which onShowPopupSukien adds the news view to the running scene.
constexpr int kNewsTag = 46322;
}

// dlogin is a zero-based index, so it also equals the number of days behind it: with 2, days 1 and
// 2 are taken, day 3 is today and days 4 to 7 are to come. With 7 or more each day is taken; with
// a negative value each is to come.
std::vector<thuongngayView::Day> thuongngayView::ladder(const std::vector<int>& dailyGift, int dlogin) {
    std::vector<Day> days(kDays);
    for (int i = 0; i < kDays; ++i) {
        // The bounds check keeps a short or empty list from being read past its end; entries after
        // the seventh are not used.
        days[static_cast<size_t>(i)].gold =
            static_cast<size_t>(i) < dailyGift.size() ? dailyGift[static_cast<size_t>(i)] : 0;
        days[static_cast<size_t>(i)].state = i < dlogin    ? thuongngayitem::kTaken
                                             : i == dlogin ? thuongngayitem::kToday
                                                           : thuongngayitem::kToCome;
    }
    return days;
}

// Escaping matters because a raw & in a value would end the parameter early and a raw + could be
// read as a space.
std::string thuongngayView::claimUrl() {
    return "http://" + ApiPortal::domain + "/" + ApiPortal::kPathEvents +
           "?method=take_daily_gift&sk=" + eng::HttpClient::escape(UserVO::getToken()) +
           "&os=1&v=" + eng::HttpClient::escape(ModelLocator::getVersionCode());
}

thuongngayView* thuongngayView::create() {
    return eng::createRef<thuongngayView>();
}

bool thuongngayView::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 200), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    m_panel = eng::Scale9Sprite::create("txbg.png");
    m_panel->setContentSize(eng::Size(1180, 660));
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("thuongngay/text_thuongngay.png")) {
        title->setPosition(panel.width / 2, panel.height - 55);
        m_panel->addChild(title);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // The menu has its own priority number, below the layer's -7201, because onTouchBegan claims
    // each touch the layer is offered.
    menu->setTouchPriority(-9003);
    m_panel->addChild(menu, 2);
    const float cx = panel.width / 2;
    // Four cells above three, in panel coordinates: with the 1180 by 660 panel, cx is 590, so the
    // upper row sits at x 270, 480, 700 and 910 with y 470, and the lower row at x 380, 590 and
    // 800 with y 280.
    const Vec2 spots[kDays] = {{cx - 320, panel.height - 190}, {cx - 110, panel.height - 190},
                               {cx + 110, panel.height - 190}, {cx + 320, panel.height - 190},
                               {cx - 210, panel.height - 380}, {cx, panel.height - 380},
                               {cx + 210, panel.height - 380}};
    for (int i = 0; i < kDays; ++i) {
        // Only a starting state; the loop at the end of init sets the one that ladder works out.
        thuongngayitem* day =
            thuongngayitem::create(i == 0 ? thuongngayitem::kToday : thuongngayitem::kToCome);
        if (!day) return false;
        day->setPosition(spots[i]);
        if (eng::Sprite* text = eng::Sprite::create("thuongngay/textngay" + std::to_string(i + 1) + ".png")) {
            text->setPosition(0, 30);
            day->addChild(text, 2);
        }
        m_panel->addChild(day, 1);
        // The panel holds the cells as children and m_days just points at them. They go in by day,
        // which the index loop below relies on.
        m_days.push_back(day);
    }
    m_confirm = ButtonUtil::createButtonWithImage("thuongngay/btn_xacnhan.png", this,
                                                  menu_selector(thuongngayView::onClickNhan));
    if (!m_confirm) return false;
    m_confirm->setPosition(cx, 80);
    menu->addChild(m_confirm);

    // ladder returns kDays entries and the loop above made kDays cells, so one index fits both
    // lists.
    const std::vector<Day> days =
        ladder(ConfigLoader::getInstance()->getRemoteConfig().daily_gift, UserVO::getDLogin());
    for (size_t i = 0; i < days.size(); ++i) {
        m_days[i]->setBetValue(days[i].gold);
        m_days[i]->setsttitems(days[i].state);
    }
    return true;
}

void thuongngayView::onClickNhan(eng::Ref*) {
    SoundManager::playCloseWindow();
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    // Leaving the parent may drop the last reference to the popup, and this is still needed below
    // as the target of the response.
    eng::RefPtr<thuongngayView> keep(this);
    removeFromParent();
    const std::string url = claimUrl();
    // The URL carries the session token, so the log gets the masked form.
    ENG_LOGI("thuongngayView: claim: %s", ApiPortal::maskedUrl(url).c_str());
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag("news_list");
    request->setResponseCallback(this, httpresponse_selector(thuongngayView::onNhanQuaResponse));
    eng::HttpClient::getInstance()->send(request);
}

void thuongngayView::onNhanQuaResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // Stopped before the early returns, so a failed or refused claim does not leave the waiting
    // screen up.
    ScreenPort::get()->stopWaitingScreen();
    ConfigLoader* config = ConfigLoader::getInstance();
    ApiPortalAnswer answer;
    if (!answer.read(response, "thuongngayView: take_daily_gift")) {
        DialogUtil::showMessageDialog(config->CFS("c_m12a"));
        return;
    }
    if (answer.ec != 0) {
        // Code -7 has its own text in the configuration; other refusals show the message of the
        // answer.
        DialogUtil::showMessageDialog(answer.ec == -7 ? config->CFS("c_m1012") : answer.msg);
        return;
    }
    int64_t gold = 0;
    // Without "cgold" the stored gold stays as it was, yet the gift still counts as received.
    // goldChanged comes after both updates, so whoever reads UserVO then finds the new values.
    if (answer.daNumber("cgold", gold)) UserVO::setGold(gold);
    UserVO::setDreceive(true);
    ScreenPort::get()->goldChanged();
    // Out of the scene since the claim: the dialog keeps the popup until it is gone.
    DialogUtil::showMessageDialog(answer.msg, this, menu_selector(thuongngayView::onShowPopupSukien), 0, true);
}

void thuongngayView::onShowPopupSukien(eng::Ref*) {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (running == nullptr) return;
    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    // This branch comes first and ends the method: with off_hd at 1 the news is not shown, even
    // when the banner could not be created.
    if (config.off_hd == 1) {
        if (IapHelp* banner = IapHelp::create(config.sims + "banner.jpg", 1)) running->addChild(banner, 1000);
        return;
    }
    if (config.off_sk || NewsVO::notifyIds.empty()) return;
    if (NewsView* news = NewsView::create(HeaderLayout::getHeaderLayout())) {
        running->addChild(news, 1000, kNewsTag);
        SoundManager::playButtonClick();
        news->show(true);
    }
}

bool thuongngayView::onTouchBegan(eng::Touch*) {
    return true;
}
