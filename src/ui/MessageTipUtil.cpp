/*
 * Shows a toast: it builds a plate sized around a text label, then hands the plate to a new
 * EffectUtil with one action for fading in and waiting and another for fading out. The public
 * overloads choose the plate image, the point and the stay, and meet in one private method. The
 * label runs its own fade beside the plate's.
 */
#include "ui/MessageTipUtil.h"

#include <algorithm>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/EffectUtil.h"

using namespace eng;

namespace {
const char* const kFont = "fonts/UTMNeoSansIntel.ttf";
constexpr float kFontSize = 34;
constexpr float kFadeIn = 0.2f;
constexpr float kStay = 2.2f;
constexpr float kFadeOut = 1.0f;
// 0.2 s of fade-in plus 2.2 s of stay: with the default stay, text and plate begin to fade
// together.
constexpr float kLabelFadeDelay = 2.4f;

Vec2 windowCentre() {
    const Size win = Director::getInstance()->getWinSize();
    return Vec2(win.width / 2, win.height / 2);
}
}  // namespace

void MessageTipUtil::showMessage(const std::string& text) {
    show(text, windowCentre(), "util/bg_thongbaohethong.png", kStay);
}

void MessageTipUtil::showMessage(const std::string& text, const Vec2& point) {
    show(text, point, "util/bg_thongbaohethong.png", kStay);
}

void MessageTipUtil::showMessage(const std::string& text, float seconds) {
    show(text, windowCentre(), "login/bg_text.png", seconds);
}

void MessageTipUtil::show(const std::string& text, const Vec2& point, const char* plateName,
                          float plateDelay) {
    Label* label = Label::create(text, kFont, kFontSize);
    Scale9Sprite* plate = Scale9Sprite::create(plateName);
    if (!label || !plate) return;
    const Size textSize = label->getContentSize();
    // The plate is fitted before the label is centred on it; a text of 200 by 40 asks for a plate
    // of 230 by 60.
    plate->setPreferredSize(Size(textSize.width + 30, textSize.height + 20));
    label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(label);
    plate->setPosition(point);
    // The label's opacity is its own: it fades on its own clock.
    label->runAction(
        Sequence::create(DelayTime::create(kLabelFadeDelay), FadeOut::create(kFadeOut), nullptr));
    auto* effect = new EffectUtil();
    // A negative stay counts as zero.
    effect->setEffect(
        plate,
        Sequence::create(FadeIn::create(kFadeIn), DelayTime::create(std::max(0.0f, plateDelay)), nullptr),
        FadeOut::create(kFadeOut));
    effect->startEffect();
}
