/*
 * Shows a text banner that slides in from above the window, waits and slides out again. The
 * private build method lays out the text, starts its movement and works out how long the banner
 * must stay; both showMessage calls then wrap the slide actions around that time and hand the
 * banner to an overlay. Two equal labels are made so that a long text can loop without a visible
 * jump.
 */
#include "ui/SlideDownTip.h"

#include <algorithm>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/views/ScrollView.h"
#include "ui/EffectUtil.h"
#include "ui/LabelUtil.h"

using namespace eng;

namespace {

LabelUtil* copyOf(const std::string& text) {
    LabelUtil* label =
        LabelUtil::createLabelUtil(text.c_str(), 28, Color3B(255, 255, 0), "fonts/UTMNeoSansIntelBold.ttf");
    if (label) label->setAnchorPoint(Vec2(0, 0.5f));
    return label;
}

}  // namespace

SlideDownTip* SlideDownTip::build(const std::string& text, int times, bool counted) {
    auto* tip = new SlideDownTip();
    if (!tip->initWithFile("contentUI/common/help/slide.9.png", Rect())) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    const Size win = Director::getInstance()->getWinSize();
    LabelUtil* first = copyOf(text);
    LabelUtil* second = copyOf(text);
    if (!first || !second) return nullptr;
    const float textWidth = first->getContentSize().width;
    // In a window 1280 wide the limit is 880: a text of 500 gets a banner of 540, and a text of
    // 1000 gets one of 880 and scrolls.
    const bool fits = textWidth <= win.width - 400;
    const float width = fits ? textWidth + 40 : win.width - 400;
    tip->setPreferredSize(Size(width, kHeight));

    ScrollView* window = ScrollView::create(Size(width, kHeight));
    window->setTouchEnabled(false);
    // Clipping hides the parts of the labels that run past the banner.
    window->setClippingToBounds(true);
    tip->addChild(window);
    Node* box = window->getContainer();
    box->addChild(first);
    box->addChild(second);
    if (fits) {
        tip->m_passSeconds = 3;
        tip->m_passes = 1;
        second->setVisible(false);
        // A short text crosses once, from just past the right edge until it is fully out on the
        // left.
        first->setPosition(Vec2(width, kHeight / 2));
        first->runAction(MoveTo::create(3, Vec2(-textWidth, kHeight / 2)));
    } else {
        const float step = textWidth + 30;
        // About 100 units a second, in whole seconds: a text of 1000 has a step of 1030 and takes
        // 10 seconds.
        tip->m_passSeconds = float(int(step / 100));
        // Five requested times give 3 passes, and three or fewer give 1.
        tip->m_passes = counted ? std::max(1, times - 2) : 1;
        const Vec2 a(0, kHeight / 2), b(step, kHeight / 2);
        first->setPosition(a);
        // The second copy waits one step to the right. After a pass it stands where the first
        // began, so putting both back at their starts changes nothing on screen.
        second->setPosition(b);
        for (auto [label, start] : {std::pair<LabelUtil*, Vec2>{first, a}, {second, b}}) {
            label->runAction(Repeat::create(
                Sequence::create(DelayTime::create(kPause),
                                 MoveBy::create(tip->m_passSeconds, Vec2(-step, 0)), Place::create(start)),
                unsigned(tip->m_passes)));
        }
    }
    // One pass more than is run is allowed for: 3 passes of 10 seconds, counted, stay 41.2
    // seconds.
    tip->m_stay = float(tip->m_passes + 1) * tip->m_passSeconds + (counted ? kPause : 0);
    tip->setAnchorPoint(Vec2(0.5f, 0));
    // The lower edge lies on the window's top edge, so the banner starts out of view and a slide
    // of kHeight shows all of it.
    tip->setPosition(Vec2(win.width / 2, win.height));
    return tip;
}

void SlideDownTip::showMessage(const std::string& text) {
    SlideDownTip* tip = build(text, 1, false);
    if (!tip) return;
    auto* overlay = new EffectUtil();
    overlay->setEffect(tip, Sequence::create(MoveBy::create(kSlideSeconds, Vec2(0, -kHeight)),
                                             DelayTime::create(tip->m_stay),
                                             MoveBy::create(kSlideSeconds, Vec2(0, kHeight))));
    overlay->startEffect();
}

void SlideDownTip::showMessage(const std::string& text, int times) {
    SlideDownTip* tip = build(text, times, true);
    if (!tip) return;
    auto* overlay = new EffectUtil();
    overlay->setEffect(tip, Sequence::create(MoveBy::create(kSlideSeconds, Vec2(0, -kHeight)),
                                             DelayTime::create(tip->m_stay),
                                             MoveBy::create(kSlideSeconds, Vec2(0, kHeight))));
    overlay->startEffect();
}
