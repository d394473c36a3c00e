/*
 * Covers an area with colour and takes touches while it is shown. m_shown holds the wanted state
 * and m_touchRegistered what the dispatcher has been told; registerTouch brings the second in line
 * with the first. Showing, fading, entering and leaving the scene all go through it, so a cover
 * may be shown before it is added to a scene.
 */
#include "ui/CoverLayer.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "ui/LabelUtil.h"

using namespace eng;

CoverLayer* CoverLayer::create(const Color4B& colour, float width, float height, int priority) {
    auto* cover = new CoverLayer();
    if (!cover->initCover(colour, width, height, priority, false)) {
        delete cover;
        return nullptr;
    }
    cover->autorelease();
    return cover;
}

CoverLayer* CoverLayer::createWithLoading(const Color4B& colour, float width, float height, int priority) {
    auto* cover = new CoverLayer();
    if (!cover->initCover(colour, width, height, priority, true)) {
        delete cover;
        return nullptr;
    }
    cover->autorelease();
    return cover;
}

bool CoverLayer::initCover(const Color4B& colour, float width, float height, int priority, bool loading) {
    if (!LayerColor::initWithColor(colour, width, height)) return false;
    m_priority = priority;
    m_loading = loading;
    m_alpha = colour.a;
    setVisible(false);
    if (!loading) return true;
    Sprite* spinner = Sprite::create("contentUI/common/ulti/loadingWait.png");
    spinner->setPosition(Vec2(width / 2, height / 2));
    spinner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    addChild(spinner);
    m_text = LabelUtil::createLabelUtil("", 20, Color3B(255, 255, 255), "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_text) return false;
    m_text->setPosition(Vec2(width / 2, 10));
    addChild(m_text, 0, kTextTag);
    return true;
}

// Acts only on a change, so repeated calls neither add the delegate twice nor remove it twice.
// Registration also needs the layer to be running; onEnter catches up for a cover shown earlier.
void CoverLayer::registerTouch(bool on) {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (on && !m_touchRegistered && isRunning()) {
        dispatcher->addTargetedDelegate(this, m_priority, true);
        m_touchRegistered = true;
    } else if (!on && m_touchRegistered) {
        dispatcher->removeDelegate(this);
        m_touchRegistered = false;
    }
}

void CoverLayer::show(bool shown) {
    // Stops a pending fade-out, whose onFadedOut would otherwise hide a cover that has just been
    // shown again.
    stopAllActions();
    m_shown = shown;
    setVisible(shown);
    registerTouch(shown);
    changeMessageText("");
}

void CoverLayer::showWithAnimation(bool shown) {
    stopAllActions();
    changeMessageText("");
    if (shown) {
        m_shown = true;
        setVisible(true);
        registerTouch(true);
        setOpacity(0);
        // Fades to the alpha of the creation colour, so a half-transparent cover does not end up
        // opaque.
        runAction(FadeTo::create(kFadeSeconds, m_alpha));
        return;
    }
    // m_shown stays true during the fade-out, so touches are still taken until onFadedOut runs.
    runAction(Sequence::create(FadeOut::create(kFadeSeconds),
                               CallFunc::create(this, callfunc_selector(CoverLayer::onFadedOut))));
}

void CoverLayer::onFadedOut() {
    m_shown = false;
    setVisible(false);
    registerTouch(false);
}

void CoverLayer::changeMessageText(const std::string& text) {
    if (m_text) m_text->setString(text);
}

bool CoverLayer::onTouchBegan(Touch* /*touch*/) {
    return m_shown;
}

void CoverLayer::onEnter() {
    LayerColor::onEnter();
    if (m_shown) registerTouch(true);
}

void CoverLayer::onExit() {
    // m_shown is left as it is, so a shown cover registers again when it next enters.
    registerTouch(false);
    LayerColor::onExit();
}
