/*
 * Puts one shared cover over the running scene and takes it away again. Starting builds the
 * instance on first use, moves it to the running scene and sets an optional time-out. Stopping
 * only marks it, and visit, called in a drawing pass, does the removal. The static calls share the
 * instance and the touch flag, so a start always has to undo whatever an earlier stop left behind.
 */
#include "ui/WaitingScreen.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "ui/DialogUtil.h"

using namespace eng;

bool WaitingScreen::isDisableTouch = false;
WaitingScreen* WaitingScreen::s_instance = nullptr;

// Returns false before any child is made if the base class fails; startWaitingScreen then deletes
// the object and leaves s_instance null, so the next start tries again.
bool WaitingScreen::initCover() {
    if (!OnTopObjectUtil::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 100), win.width, win.height);
    cover->setPosition(0, 0);
    addChild(cover);
    m_spinner = Sprite::create("util/loadingWait.png");
    m_spinner->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_spinner->setPosition(win.width / 2, win.height / 2);
    addChild(m_spinner);
    Sprite* logo = Sprite::create("util/icon.png");
    logo->setAnchorPoint(Vec2(0.5f, 0.5f));
    logo->setPosition(win.width / 2, win.height / 2);
    addChild(logo);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setPosition(0, 0);
    return true;
}

void WaitingScreen::describe(std::string& out) const {
    OnTopObjectUtil::describe(out);
    if (m_removePending) out += " removePending=1";
}

void WaitingScreen::startWaitingScreen(int seconds) {
    if (!s_instance) {
        // Kept for the life of the process.
        auto* cover = new WaitingScreen();
        if (!cover->initCover()) {
            delete cover;
            return;
        }
        s_instance = cover;
    }
    WaitingScreen* cover = s_instance;
    isDisableTouch = true;
    // A stop followed by a start before the next drawing pass leaves the mark set; without this
    // line visit would take the new cover down.
    cover->m_removePending = false;
    // With clean-up: an older time-out and spin end here.
    cover->removeFromParentAndCleanup(true);
    cover->stopAllActions();
    cover->m_spinner->stopAllActions();
    cover->setTouchEnabled(true);
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(cover, kZOrder);
    cover->m_spinner->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    if (seconds > 0) {
        cover->runAction(
            Sequence::create(DelayTime::create(static_cast<float>(seconds)),
                             CallFunc::create(cover, callfunc_selector(WaitingScreen::onTimeOut)), nullptr));
    }
}

// onTimeOut gets here from an action of the cover itself, so the cover is not detached at this
// point but in visit.
void WaitingScreen::stopWaitingScreen() {
    WaitingScreen* cover = s_instance;
    if (!cover) return;
    isDisableTouch = false;
    cover->m_spinner->stopAllActions();
    cover->setTouchEnabled(false);
    cover->m_removePending = true;
}

void WaitingScreen::destroyInstance() {
    WaitingScreen* cover = s_instance;
    if (!cover) return;
    // Cleared before the release, so getInstance cannot hand out an object that is going away.
    s_instance = nullptr;
    isDisableTouch = false;
    cover->removeFromParentAndCleanup(true);
    cover->release();
}

void WaitingScreen::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    OnTopObjectUtil::visit(renderer, parentTransform);
    if (m_removePending) {
        m_removePending = false;
        removeFromParentAndCleanup(true);
    }
}

void WaitingScreen::onTimeOut() {
    // Stopping first clears isDisableTouch before the dialog opens.
    stopWaitingScreen();
    DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("c_m120"));
}
