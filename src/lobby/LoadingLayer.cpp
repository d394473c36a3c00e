/*
 * Shows the start screen, fetches the remote configuration and moves on to the lobby or a login
 * panel. Control runs from onEnterTransitionDidFinish through start to onRemoteConfigResponse,
 * which stops at a dialog or calls onLoadingComplete; that schedules loadingContent, which picks
 * the next screen. The lobby is pushed on top, so this layer stays below it and runs the same path
 * again when the lobby is popped.
 */
#include "lobby/LoadingLayer.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "lobby/GameListScene.h"
#include "lobby/LoginInRegisterFake.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/ImageUrlLoaderUtil.h"
#include "ui/LabelUtil.h"

using namespace eng;

// Shared by all instances, so a second loading screen does not add the sheets again.
bool LoadingLayer::isLoadPackInGame = false;

namespace {

constexpr const char* kStatusFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr int kStatusFontSize = 30;
const Color3B kSupportPressedTint(166, 166, 166);

// Notice modes of "m"."m".
constexpr int kModeMaintenance = 1;
constexpr int kModeUpdateOffered = 2;

}  // namespace

LoadingLayer* LoadingLayer::create() {
    return createRef<LoadingLayer>();
}

bool LoadingLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();

    m_background = Sprite::create("login/background.jpg");
    if (!m_background) return false;
    m_background->setPosition(win.width / 2, win.height / 2);
    addChild(m_background);

    m_emblem = Sprite::create("login/Group2.png");
    if (!m_emblem) return false;
    const Size bg = m_background->getContentSize();
    m_emblem->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_emblem->setPosition(bg.width / 2 - 7, bg.height / 2);
    m_background->addChild(m_emblem, 1);

    Menu* menu = Menu::create();
    if (!menu) return false;
    menu->setPosition(0, 0);
    menu->setAnchorPoint(Vec2(0, 0));
    addChild(menu);

    m_supportButton = ButtonUtil::createButtonWithImage("login/btn_hoTro.png", kSupportPressedTint, this,
                                                        menu_selector(LoadingLayer::onSupport));
    if (!m_supportButton) return false;
    m_supportButton->setAnchorPoint(Vec2(1, 1));
    m_supportButton->setPosition(win.width - 10, win.height - 10);
    menu->addChild(m_supportButton);
    // Stays hidden until an accepted configuration enables support; after a failed fetch it is not
    // shown.
    m_supportButton->setVisible(false);

    Sprite* barFrame = Sprite::create("login/bg_loadingbar.png");
    if (!barFrame) return false;
    barFrame->setAnchorPoint(Vec2(0.5f, 0.5f));
    barFrame->setPosition(win.width / 2, kBarY);
    addChild(barFrame);

    // The bar shows no real progress: it waits at kInitialPercent and jumps to 100 in
    // onLoadingComplete.
    m_progressBar = ProgressTimer::create(Sprite::create("login/loadingBar.png"));
    if (!m_progressBar) return false;
    m_progressBar->setType(ProgressTimer::Type::BAR);
    m_progressBar->setBarChangeRate(Vec2(1, 0));
    m_progressBar->setMidpoint(Vec2(0, 1));  // grows from the left
    m_progressBar->setPercentage(kInitialPercent);
    m_progressBar->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_progressBar->setPosition(win.width / 2, kBarY);
    addChild(m_progressBar);

    ConfigLoader* config = ConfigLoader::getInstance();
    // Has to come before the first CFS call below. A failure is only logged, so the screen still
    // opens.
    if (!config->loadLookupData()) ENG_LOGW("LoadingLayer: message table not loaded: texts show their keys");

    m_statusLabel = LabelUtil::createLabelUtil(config->CFS("c_m100").c_str(), kStatusFontSize,
                                               Color3B(255, 255, 255), kStatusFont);
    if (!m_statusLabel) return false;
    m_statusLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_statusLabel->setPosition(win.width / 2, kBarY + 50);
    addChild(m_statusLabel);
    return true;
}

void LoadingLayer::onEnter() {
    Layer::onEnter();
    ImageUrlLoaderUtil::releaseImgLoaded();
}

// Loading waits for the transition to end, so its dialogs and the push of the lobby do not fall
// into a running scene change.
void LoadingLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    start();
    setKeypadEnabled(true);
}

void LoadingLayer::start() {
    ModelLocator::getInstance()->callOutLogin();
    loadRemoteConfig();
}

void LoadingLayer::loadRemoteConfig() {
    ConfigLoader::getInstance()->loadRemoteConfig(this,
                                                  callfuncND_selector(LoadingLayer::onRemoteConfigResponse));
}

// Expects data to point to a bool; null counts as failure, just like false. After a failure the
// dialog's button leads to quitGame, and nothing here tries the fetch again.
void LoadingLayer::onRemoteConfigResponse(Node* node, void* data) {
    (void)node;
    const bool ok = data && *static_cast<bool*>(data);
    ConfigLoader* config = ConfigLoader::getInstance();
    if (!ok) {
        ENG_LOGW("LoadingLayer: remote configuration not available");
        DialogUtil::showMessageDialog(config->CFS("c_m1015"), this, menu_selector(LoadingLayer::quitGame));
        return;
    }

    const int mode = config->getMaintainMode();
    ENG_LOGI("LoadingLayer: configuration accepted: notice mode %d", mode);
    // In this mode loading ends here: the dialog opens the address and does not call
    // onLoadingComplete. In the offered-update mode only skipUpdate goes on. Other values load
    // straight away.
    if (mode == kModeMaintenance) {
        DialogUtil::showMessageDialog(config->getMaintainMessage(), this,
                                      menu_selector(LoadingLayer::showMaintainUrl));
    } else if (mode == kModeUpdateOffered) {
        DialogUtil::showConfirmDialog(config->getMaintainMessage(), this,
                                      menu_selector(LoadingLayer::showMaintainUrl),
                                      menu_selector(LoadingLayer::skipUpdate));
    } else {
        onLoadingComplete();
    }
    // Reached in each notice mode, so support is on offer during maintenance too. The layer is
    // still on screen, since onLoadingComplete only schedules the next step.
    m_supportButton->setVisible(config->enable_support() != 0);
}

// The interval of 0 puts the next step on a later frame, which lets the full bar and the new text
// be drawn before the sheets are loaded.
void LoadingLayer::onLoadingComplete() {
    m_progressBar->setPercentage(100);
    m_statusLabel->setString(ConfigLoader::getInstance()->CFS("c_m124"));
    schedule(schedule_selector(LoadingLayer::loadingContent), 0);
}

void LoadingLayer::loadingContent(float dt) {
    (void)dt;
    // The schedule repeats, so without this the lobby would be pushed again on each frame.
    unschedule(schedule_selector(LoadingLayer::loadingContent));

    // Both conditions are needed: a player who already has a token goes to the lobby even with
    // off_gamelist set.
    if (ConfigLoader::getInstance()->getRemoteConfig().off_gamelist && UserVO::getToken().empty()) {
        showLoginPanel();
        return;
    }
    // The sheets go in before the lobby is built, so its frames can be found in the cache.
    addInGameSheets();
    GameListScene* lobby = GameListScene::create();
    if (!lobby) {
        ENG_LOGE("LoadingLayer: the lobby scene could not be built");
        return;
    }
    ENG_LOGI("LoadingLayer: handing over to the lobby");
    Director::getInstance()->pushScene(lobby);
}

// Hides the loading widgets on each call but builds the panel once. If creation fails,
// m_loginPanel stays null and the next visit tries again.
void LoadingLayer::showLoginPanel() {
    m_emblem->setVisible(false);
    m_progressBar->setVisible(false);
    m_statusLabel->setVisible(false);
    // Back on this screen after the lobby was popped: the panel is still here.
    if (m_loginPanel) return;
    m_loginPanel = LoginInRegisterFake::create();
    if (!m_loginPanel) {
        ENG_LOGE("LoadingLayer: the login panel could not be built");
        return;
    }
    const Size win = Director::getInstance()->getWinSize();
    // Leaves kPanelMargin free on the right: a window of 1280 and a panel of 500 give 780 less the
    // margin.
    m_loginPanel->setPosition(win.width - m_loginPanel->getContentSize().width - kPanelMargin, 0);
    addChild(m_loginPanel);
    ENG_LOGI("LoadingLayer: single-game mode without a session: login panel shown");
}

void LoadingLayer::addInGameSheets() {
    if (isLoadPackInGame) return;
    for (const std::string& sheet : EncryptContent::packListInGame)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    isLoadPackInGame = true;
}

void LoadingLayer::onSupport(Ref* sender) {
    (void)sender;
    ModelLocator::getInstance()->callSupport();
    SoundManager::playButtonClick();
}

// Opens the configured address and does not resume loading, so the player stays on this screen.
void LoadingLayer::showMaintainUrl(Ref* sender) {
    (void)sender;
    ModelLocator::getInstance()->callOutUrl(ConfigLoader::getInstance()->getMaintainUrl());
}

void LoadingLayer::skipUpdate(Ref* sender) {
    (void)sender;
    onLoadingComplete();
}

void LoadingLayer::quitGame(Ref* sender) {
    (void)sender;
    ENG_LOGI("LoadingLayer: quitting");
    Director::getInstance()->end();
}

// The null handler means that declining the dialog runs nothing here and loading carries on.
void LoadingLayer::keyBackClicked() {
    DialogUtil::showConfirmDialog(ConfigLoader::getInstance()->CFS("c_m3022"), this,
                                  menu_selector(LoadingLayer::quitGame), nullptr);
}

// Shows the same text as a failed configuration fetch, with quitGame behind its button.
void LoadingLayer::onNetworkProblem() {
    DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("c_m1015"), this,
                                  menu_selector(LoadingLayer::quitGame));
}
