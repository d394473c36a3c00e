/*
 * Shows the gift popup and runs its like and vote rewards. The remote er value decides which
 * reward sections are built, and a reward already taken gets a disabled button. A press marks the
 * event as taken and disables the button before the request goes out; both responses end in
 * answer, which either confirms the mark, updates the gold and closes the popup, or undoes the
 * mark so that the player can press again. The taken marks live in NewsVO::event_rewards, outside
 * the view, so they outlast it.
 */
#include "services/VoteView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TextFormat.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/HeaderLayout.h"
#include "services/GiftCodeView.h"
#include "services/PopupScale.h"
#include "ui/ButtonUtil.h"
#include "ui/LabelUtil.h"
#include "ui/MessageTipUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr const char* kReceived = "gift/bt_received.png";

// A section box with its heading and amount, hung from its top centre.
eng::Scale9Sprite* section(eng::Node* panel, const Vec2& at, const std::string& heading, float headingY,
                           const std::string& amount, float amountY) {
    eng::Scale9Sprite* box = eng::Scale9Sprite::create("gift/bg-content.png");
    box->setContentSize(eng::Size(915, 130));
    box->setAnchorPoint(Vec2(0.5f, 1));
    box->setPosition(at);
    panel->addChild(box, 1);
    const float height = box->getContentSize().height;
    if (LabelUtil* label = LabelUtil::createLabelUtil(heading.c_str(), 25, Color3B(255, 255, 255), kFont)) {
        label->setAnchorPoint(Vec2(0, 1));
        // headingY counts down from the top of the 130 high box and amountY up from its foot: 20
        // and 30 put the heading's top at 110 and the amount's bottom at 30.
        label->setPosition(20, height - headingY);
        box->addChild(label);
    }
    if (LabelUtil* label = LabelUtil::createLabelUtil(amount.c_str(), 25, Color3B(255, 255, 0), kFont)) {
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(20, amountY);
        box->addChild(label);
    }
    return box;
}
}  // namespace

// A view whose setup fails is deleted at once and null returned. A good one is autoreleased, so
// the caller has to add it to a parent or retain it to keep it.
VoteView* VoteView::create(HeaderLayout* header) {
    auto* view = new VoteView();
    if (!view->initWithHeader(header)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

std::string VoteView::amountText(const std::string& tmpl, int eventId) {
    auto it = PaymentVO::listEventReward.find(eventId);
    // An event without a configured reward still gets its text, filled with no values.
    if (it == PaymentVO::listEventReward.end()) return TextFormat::fill(tmpl, {});
    return TextFormat::fill(tmpl, {it->second});
}

// Makes a claim button that matches the event's state: the received image and disabled when taken,
// otherwise the given image and enabled. It can return null, which the callers treat as a failed
// setup. The anchor is the middle of the right edge, so callers give the position of that edge.
eng::MenuItemSprite* VoteView::rewardButton(int eventId, const char* image, eng::SEL_MenuHandler handler) {
    const bool taken = NewsVO::isVoteRate(eventId);
    eng::MenuItemSprite* button =
        taken ? ButtonUtil::createButtonWithImage(kReceived, this, handler)
              : ButtonUtil::createButtonWithImage(image, Color3B(166, 166, 166), this, handler);
    if (button) {
        button->setAnchorPoint(Vec2(1, 0.5f));
        button->setEnabled(!taken);
    }
    return button;
}

bool VoteView::initWithHeader(HeaderLayout* header) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), win.width, win.height)) return false;
    m_header.reset(header);
    setAnchorPoint(Vec2(0, 0));
    setPosition(0, 0);
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    ConfigLoader* config = ConfigLoader::getInstance();
    const int er = config->getRemoteConfig().er;

    m_panel = eng::Sprite::create("gift/popup_quatang.png");
    if (!m_panel) return false;
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("gift/text_quatang.png")) {
        title->setPosition(panel.width / 2, panel.height - 56);
        m_panel->addChild(title, 2);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-10001);
    m_panel->addChild(menu, 2);
    eng::MenuItemSprite* close =
        ButtonUtil::createButtonWithImage("napthe/bt_close.png", this, menu_selector(VoteView::onClickClose));
    eng::MenuItemSprite* code =
        ButtonUtil::createButtonWithImage("gift/bt_code.png", this, menu_selector(VoteView::onCodeGiftClick));
    if (!close || !code) return false;
    close->setAnchorPoint(Vec2(0.5f, 0.5f));
    close->setPosition(panel.width + 20, panel.height);
    menu->addChild(close);

    section(m_panel, Vec2(panel.width / 2 - 3, panel.height - 115), config->CFS("x_m28"), 20,
            amountText(config->CFS("x_m29"), kVoteEvent), 30);
    code->setAnchorPoint(Vec2(1, 0.5f));
    code->setPosition(panel.width - 55, panel.height - 180);
    menu->addChild(code);

    if (showsLike(er)) {
        section(m_panel, Vec2(panel.width / 2 - 3, panel.height - 270), config->CFS("x_m9"), 10,
                amountText(config->CFS("x_m10"), kLikeEvent), 18);
        m_like = rewardButton(kLikeEvent, "gift/bt_like.png", menu_selector(VoteView::onLikeBtnClick));
        if (!m_like) return false;
        m_like->setPosition(panel.width - 70, 275);
        menu->addChild(m_like);
    }
    if (showsVote(er)) {
        // Section tops lie 115, 270 and 425 below the panel's top, steps of 155 that leave 25
        // between boxes 130 high. When er is 3 the vote section takes the second place instead of
        // the third.
        const bool inLikePlace = er == 3;
        section(m_panel,
                inLikePlace ? Vec2(panel.width / 2, panel.height - 270)
                            : Vec2(panel.width / 2 - 3, panel.height - 425),
                config->CFS("x_m11"), 10, amountText(config->CFS("x_m10"), kVoteEvent), 18);
        m_vote = rewardButton(kVoteEvent, "gift/bt_vote.png", menu_selector(VoteView::onVoteBtnClick));
        if (!m_vote) return false;
        m_vote->setPosition(inLikePlace ? Vec2(panel.width - 55, 275)
                                        : Vec2(panel.width - 55, panel.height - 490));
        menu->addChild(m_vote);
    }
    return true;
}

// Springs the panel from half size to its final scale in one second. The setup leaves the panel
// unscaled, so the fit for wide windows comes from this call; the target is wideFactor and not 1
// for that reason.
void VoteView::show() {
    SoundManager::playShowWindow();
    m_panel->setVisible(true);
    m_panel->setScale(0.5f);
    m_panel->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, PopupScale::wideFactor())));
}

void VoteView::updateEventId(int id, bool taken) {
    // Changes known events only; an id that is not in the map is ignored and adds no entry.
    auto it = NewsVO::event_rewards.find(id);
    if (it != NewsVO::event_rewards.end()) it->second = taken;
}

void VoteView::onDisableBtn(eng::MenuItemSprite* button) {
    if (button == nullptr) return;
    // If the received image cannot be loaded the old picture stays, but the button is still
    // disabled.
    if (eng::Sprite* received = eng::Sprite::create(kReceived)) button->setNormalImage(received);
    button->setEnabled(false);
}

void VoteView::reloadBadges() {
    if (HeaderLayout* header = m_header.get()) header->reloadEventNum();
}

// Sends the reward request for one event and puts up the waiting screen, which answer takes down.
// The callers have already marked the event and disabled the button.
void VoteView::claim(int eventId, eng::SEL_HttpResponse selector) {
    eng::RefPtr<ApiPortal> api;
    api.reset(new ApiPortal());
    // Gives up the count that came with new, leaving the reference taken by the RefPtr.
    api->release();
    api->setPath(ApiPortal::kPathEvents);
    api->setMethodName("event_reward");
    api->putParams("action_id", std::to_string(eventId));
    api->sendRequest(this, selector);
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
}

void VoteView::onLikeBtnClick(eng::Ref*) {
    // Any other login type gets a message, and neither the button nor the event's mark is touched.
    if (UserVO::loginType != 2) {
        MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS("x_m15"));
        return;
    }
    // Disabled before the request leaves, so a second tap cannot send a second claim while the
    // first is pending.
    if (m_like) m_like->setEnabled(false);
    updateEventId(kLikeEvent, true);
    claim(kLikeEvent, httpresponse_selector(VoteView::onLikeResponse));
}

void VoteView::onVoteBtnClick(eng::Ref*) {
    if (m_vote) m_vote->setEnabled(false);
    updateEventId(kVoteEvent, true);
    // Follows the marking, so the header reloads with the event already set as taken.
    reloadBadges();
    claim(kVoteEvent, httpresponse_selector(VoteView::onVoteResponse));
}

void VoteView::answer(eng::HttpResponse* response, int eventId) {
    ScreenPort::get()->stopWaitingScreen();
    const bool like = eventId == kLikeEvent;
    eng::MenuItemSprite* button = like ? m_like : m_vote;
    ApiPortalAnswer reply;
    const bool answered = reply.read(response, like ? "VoteView: like" : "VoteView: vote");
    if (answered && reply.ec == 0) {
        int64_t gold = 0;
        // The stored gold is replaced only when the answer carries cgold; without it the claim
        // still counts as a success.
        if (reply.daNumber("cgold", gold)) {
            UserVO::setGold(gold);
            ScreenPort::get()->goldChanged();
        }
        onDisableBtn(button);
        updateEventId(eventId, true);
        reloadBadges();
        if (like) {
            ModelLocator::getInstance()->callLikePage();
        } else {
            ModelLocator::getInstance()->callVoteApp();
        }
        // Comes last because removal can free the view, so no member may be used after it.
        onClickClose(nullptr);
        return;
    }
    // The player may try again.
    updateEventId(eventId, false);
    if (button) button->setEnabled(true);
    if (like) reloadBadges();
    // A reply that was read but has a nonzero ec shows its own message; one that could not be read
    // shows a configured text for the event.
    MessageTipUtil::showMessage(answered ? reply.msg
                                         : ConfigLoader::getInstance()->CFS(like ? "x_m17" : "x_m16"));
}

void VoteView::onLikeResponse(eng::HttpClient*, eng::HttpResponse* response) {
    answer(response, kLikeEvent);
}

void VoteView::onVoteResponse(eng::HttpClient*, eng::HttpResponse* response) {
    answer(response, kVoteEvent);
}

void VoteView::onCodeGiftClick(eng::Ref*) {
    // Closing may free this view, so the lines after it use no members, and the gift code popup is
    // added to the running scene.
    onClickClose(nullptr);
    if (eng::Scene* running = eng::Director::getInstance()->getRunningScene())
        if (GiftCodeView* code = GiftCodeView::create()) running->addChild(code, 100);
}

void VoteView::onClickClose(eng::Ref*) {
    if (m_closed) return;
    // Set before the removal, after which the view may be gone. A repeated close then plays no
    // second sound and removes nothing.
    m_closed = true;
    SoundManager::playCloseWindow();
    removeFromParentAndCleanup(true);
}

bool VoteView::onTouchBegan(eng::Touch*) {
    // Claims every touch, which is what lets onTouchEnded see those that end outside the panel.
    return true;
}

void VoteView::onTouchEnded(eng::Touch* touch) {
    // Compared in the panel's own space, so the test follows its current scale. Points exactly on
    // the edge count as inside.
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) onClickClose(nullptr);
}
