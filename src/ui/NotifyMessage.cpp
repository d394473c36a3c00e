/*
 * Runs server notices across the window as a rotation of text lines and, separately, steps one
 * label through a list of configured notices. On entering the stage the bar registers with
 * MessageVO; onMessageLoaded turns prepared notices into lines parked past the right edge. m_lead
 * is the line that sets the pace: each tick, onUpdate checks whether it has fully entered and, if
 * so, gives the next line its turn. When a pass ends, runText removes the line or parks it again.
 * The lines point to notices owned by MessageVO, so a line and its notice must go together.
 */
#include "ui/NotifyMessage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "com/security/model/ModelLocator.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"
#include "ui/NodeRun.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

float winWidth() {
    return Director::getInstance()->getWinSize().width;
}

// The integer part of (time - dt). In double every int32 is exact, and the result is kept
// within int32, so no time the wire can carry overflows.
int32_t countDown(int32_t time, float dt) {
    const double next = std::trunc(static_cast<double>(time) - static_cast<double>(dt));
    // A NaN step leaves the time as it was, since converting NaN to an integer is undefined.
    if (std::isnan(next)) return time;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(next, lo, hi));
}

Color3B colourOf(const st_NotifyColor& c) {
    return Color3B(c.r, c.g, c.b);
}

}  // namespace

NotifyMessage* NotifyMessage::createNotifyMessage(const std::vector<st_NotifyMessage>& notices, int fontSize,
                                                  const Color3B& colour, const Size& size) {
    auto* bar = new NotifyMessage();
    // The fields are filled before init(), which builds the scroll view and the label from them.
    bar->m_viewSize = size;
    bar->m_notices = notices;
    bar->m_fontSize = fontSize;
    bar->m_colour = colour;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool NotifyMessage::init() {
    if (!Layer::init()) return false;
    const float w = winWidth();
    setIgnoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    m_background = Sprite::create("util/bg_tinTuc.png");
    m_background->setAnchorPoint(Vec2(0.5f, 0));
    m_background->setPosition(Vec2(w / 2, 0));
    m_background->setVisible(false);
    addChild(m_background);
    if (!m_notices.empty()) m_index = 0;

    m_scroll = ScrollView::create(m_viewSize);
    m_scroll->setAnchorPoint(Vec2(0, 0));
    m_scroll->setPosition(Vec2(0, 0));
    addChild(m_scroll);
    const std::string name = m_index >= 0 ? m_notices[size_t(m_index)].name : "";
    m_label = LabelUtil::createLabelUtil(name.c_str(), m_fontSize, m_colour, "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_label) return false;
    m_label->setAnchorPoint(Vec2(0, 0));
    // Starts just past the right end of the scroll view, out of sight until its first move.
    m_label->setPosition(Vec2(m_scroll->getViewSize().width, 10));
    m_scroll->getContainer()->addChild(m_label);
    // This is also the area that takes touches, whether or not the background is visible.
    setContentSize(Size(w, m_background->getContentSize().height));
    return true;
}

void NotifyMessage::onEnter() {
    Layer::onEnter();
    m_scroll->setPositionY(0);
    MessageVO::getInst()->addDelegate(this);
}

void NotifyMessage::onExit() {
    Layer::onExit();
    // Another bar may have taken the place meanwhile.
    if (MessageVO::getInst()->getDelegate() == this) MessageVO::getInst()->removeDelegate();
}

// ---------------------------------------------------------------- lines

NodeRun* NotifyMessage::createTextLabel(st_NotifyMessage2* notice) {
    NodeRun* line = NodeRun::create(notice);
    const std::vector<std::string> parts = StringUtil::split(notice->formatText, '#');
    const size_t n = std::min(parts.size(), notice->elements.size());
    const Color3B normal = colourOf(notice->normalColor);
    float x = 0;
    auto place = [&](const std::string& text, const Color3B& colour, float gap) {
        LabelUtil* label = LabelUtil::createLabelUtil(text.c_str(), 30, colour, "fonts/UTMNeoSansIntel.ttf");
        if (!label) return;
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(Vec2(x, 0));
        line->addChild(label);
        // x is both the next label's position and, at the end, the line's width; a label that
        // could not be created takes no room.
        x += label->getContentSize().width + gap;
    };
    for (size_t i = 0; i < n; ++i) {
        place(i == 0 ? "- " + parts[i] : parts[i], normal, 5);
        // An element without a colour of its own takes the line's.
        place(notice->elements[i], i < notice->colors.size() ? colourOf(notice->colors[i]) : normal, 5);
    }
    if (parts.size() > n) place(parts.back(), normal, 0);
    // startPass needs this width for the length of the pass, and onUpdate for telling when the
    // line has fully entered.
    line->setContentSize(Size(x, 40));
    return line;
}

NodeRun* NotifyMessage::addLine(st_NotifyMessage2* notice) {
    NodeRun* line = createTextLabel(notice);
    // Window width + 5 is the parking position, and takeTurn recognises a waiting line by it;
    // runText parks lines at the same place.
    line->setPosition(Vec2(winWidth() + 5, 0));
    m_lines.push_back(line);
    addChild(line);
    return line;
}

NodeRun* NotifyMessage::lineOf(const st_NotifyMessage2* notice) const {
    for (const auto& line : m_lines)
        if (line->getNotice() == notice) return line.get();
    return nullptr;
}

// Compares pointers without following them, so a null lead simply gives -1.
int NotifyMessage::indexOfLine(const NodeRun* line) const {
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].get() == line) return int(i);
    return -1;
}

// The time grows with the distance, so long and short lines run at the same speed and do not catch
// each other up. In a window 900 wide, a line of 450 takes 1350 * 9 / 900 = 13.5 s, about 100
// units per second.
void NotifyMessage::startPass(NodeRun* line) {
    const float w = winWidth();
    const float width = line->getContentSize().width;
    line->runAction(Sequence::create(MoveTo::create((w + width) * kPassSeconds / w, Vec2(-width, 0)),
                                     CallFuncN::create(this, callfuncN_selector(NotifyMessage::runText))));
    m_lead = line;
}

void NotifyMessage::takeTurn(NodeRun* line) {
    const float w = winWidth();
    if (line->getPositionX() < w + 5) {
        m_lead = line;  // already on its way
        return;
    }
    // One unit inside the parking position, so the line counts as on its way even before its
    // action has moved it.
    line->setPosition(Vec2(w + 4, 0));
    line->stopAllActions();
    startPass(line);
}

void NotifyMessage::onStartSchedule() {
    schedule(schedule_selector(NotifyMessage::onUpdate), kTickSeconds);
    // Notices loaded while on stage before the start already have their lines.
    for (const auto& notice : MessageVO::getInst()->getRunningList())
        if (!lineOf(notice.get())) addLine(notice.get());
    // A lead means that a pass has already been started; starting another here would put a second
    // action on the first line.
    if (m_lines.empty() || m_lead) return;
    startPass(m_lines.front().get());
    m_background->setVisible(true);
}

// Only the tick stops: lines under way finish their pass, but no waiting line is given its turn by
// onUpdate.
void NotifyMessage::onStopSchedule() {
    unschedule(schedule_selector(NotifyMessage::onUpdate));
}

void NotifyMessage::onUpdate(float dt) {
    for (const auto& notice : MessageVO::getInst()->getRunningList())
        notice->time = countDown(notice->time, dt);
    const int lead = indexOfLine(m_lead);
    if (lead < 0) return;
    // The line's right end must be inside the window: 450 wide in a window of 900, it lets the
    // next one start once its x is below 450.
    if (m_lead->getPositionX() + m_lead->getContentSize().width >= winWidth()) return;
    const size_t next = size_t(lead) + 1 < m_lines.size() ? size_t(lead) + 1 : 0;
    takeTurn(m_lines[next].get());
}

void NotifyMessage::runText(Node* node) {
    // Holds the line, which may lose both its place in m_lines and its parent below while its own
    // action is calling.
    RefPtr<NodeRun> line(dynamic_cast<NodeRun*>(node));
    const int at = indexOfLine(line.get());
    if (at < 0) return;
    st_NotifyMessage2* notice = line->getNotice();
    if (notice && notice->time < 0) {
        // The line leaves the list before its notice is removed, so lineOf cannot find a line
        // whose notice is gone.
        m_lines.erase(m_lines.begin() + at);
        MessageVO::getInst()->removeRunningMessage(notice);
        line->removeFromParentAndCleanup(true);
        if (m_lines.empty()) {
            m_lead = nullptr;
            m_background->setVisible(false);
            return;
        }
        if (m_lead == line.get()) {
            // The line that followed takes the lead; a parked one starts, or the rotation would stall.
            takeTurn(m_lines[size_t(at) % m_lines.size()].get());
        }
        return;
    }
    line->setPosition(Vec2(winWidth() + 5, 0));
    line->stopAllActions();
    // A lone line must restart itself: parked past the edge, it does not count as entered, so
    // onUpdate would not start it.
    if (m_lines.size() == 1) startPass(line.get());
}

void NotifyMessage::onMessageLoaded() {
    MessageVO* vo = MessageVO::getInst();
    // Both states are read before the move below, which fills the running list and adds lines.
    // Only the first line of an idle bar is started here; the others wait for their turn.
    const bool wasIdle = vo->getRunningList().empty();
    const bool hadLines = !m_lines.empty();
    std::vector<NodeRun*> added;
    for (st_NotifyMessage2* notice : vo->movePreparedToRunning()) added.push_back(addLine(notice));
    if (wasIdle && !hadLines && !added.empty()) {
        startPass(added.front());
        m_background->setVisible(true);
    }
}

// ---------------------------------------------------------------- single-line mode

void NotifyMessage::setDataSource(const std::vector<st_NotifyMessage>& notices) {
    m_notices = notices;
    m_counter = 0;
    // The position in the list is kept while it still exists, otherwise it returns to the first
    // notice, or to -1 without notices. The label keeps its old text until its pass ends.
    if (m_index >= int(m_notices.size())) m_index = m_notices.empty() ? -1 : 0;
}

// The distance is the view's width plus the label's, so the text ends fully past the left side.
// The time is fixed, so a longer text moves faster.
void NotifyMessage::moveSingleLabel() {
    const float width = m_scroll->getViewSize().width;
    m_label->runAction(
        Sequence::create(MoveBy::create(kPassSeconds, Vec2(-width - m_label->getContentSize().width, 0)),
                         CallFunc::create(this, callfunc_selector(NotifyMessage::runTextEnd))));
}

void NotifyMessage::start() {
    // The running check keeps a second chain of moves from being stacked on the label.
    if (m_notices.empty() || m_running) return;
    m_scroll->setPosition(Vec2(0, 0));
    moveSingleLabel();
    m_background->setVisible(true);
    m_running = true;
}

void NotifyMessage::runTextEnd() {
    if (m_notices.empty()) return;
    m_label->setPosition(Vec2(m_scroll->getViewSize().width, 10));
    m_index = m_index + 1 < int(m_notices.size()) ? m_index + 1 : 0;
    // The text is changed before the move, whose distance depends on the label's new width.
    m_label->setString(m_notices[size_t(m_index)].name);
    moveSingleLabel();
}

void NotifyMessage::stop() {
    if (!m_running) return;
    m_running = false;
    // The call to runTextEnd belongs to the same sequence, so this also ends the chain.
    m_label->stopAllActions();
    m_background->setVisible(false);
}

bool NotifyMessage::inBar(const Vec2& world) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(world));
}

bool NotifyMessage::onTouchBegan(Touch* touch) {
    return inBar(touch->getLocation());
}

void NotifyMessage::onTouchEnded(Touch* touch) {
    if (!inBar(touch->getLocation())) return;
    if (m_index < 0 || m_index >= int(m_notices.size())) return;
    const st_NotifyMessage& notice = m_notices[size_t(m_index)];
    if (!notice.url.empty()) {
        // Kept as a copy, because the confirmation comes later and setDataSource may have replaced
        // the notices by then.
        m_url = notice.url;
        DialogUtil::showConfirmDialog(notice.des, this, menu_selector(NotifyMessage::showCurrentUtl),
                                      nullptr);
    } else {
        DialogUtil::showMessageDialog(notice.des);
    }
}

void NotifyMessage::showCurrentUtl(Ref* /*sender*/) {
    ModelLocator::getInstance()->callOutUrl(m_url);
}
