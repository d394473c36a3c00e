/*
 * Shows a short-lived label floating up from a point of the running scene. Both entry points build
 * the label and pass it to floatTip, which wraps it in a plain node. The rise and the removal run
 * on the wrapper, the fade on the label.
 */
#include "ui/CommonTip.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/BonusNum.h"
#include "ui/LabelUtil.h"

using namespace eng;

namespace {

// The tip node rises after `riseDelay`; its content fades after `fadeDelay`.
void floatTip(Node* content, const Vec2& point, int z, float riseDelay, float fadeDelay) {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Without a running scene or a label, nothing is shown.
    if (!scene || !content) return;
    Node* tip = Node::create();
    content->setAnchorPoint(Vec2(0.5f, 0));
    content->setPosition(0, 0);
    tip->addChild(content);
    scene->addChild(tip, z);
    tip->setPosition(point);
    // The fade ends just before removal: a money tip with delay 0 rises from 0.5 to 1.2 s and
    // fades from 1.0 to 1.19 s.
    tip->runAction(Sequence::create(DelayTime::create(riseDelay), JumpBy::create(0.7f, Vec2(0, 100), 30, 1),
                                    RemoveSelf::create(true), nullptr));
    content->runAction(Sequence::create(DelayTime::create(fadeDelay), FadeOut::create(0.19f), nullptr));
}

}  // namespace

void CommonTip::showMoneyTip(int64_t amount, const Vec2& point, float delay, int z) {
    floatTip(BonusNum::createBonusNum(amount), point, z, delay + 0.5f, delay + 1.0f);
}

void CommonTip::showStringTip(const std::string& text, const Vec2& point) {
    floatTip(
        LabelUtil::createLabelUtil(text.c_str(), 20, Color3B(255, 255, 255), "fonts/UTMNeoSansIntelBold.ttf"),
        point, kStringTipZOrder, 0, 0.5f);
}
