/*
 * Appends chat lines below one another in a column node and slides the column up until the newest
 * line's bottom sits at the container's zero. Each line's offset comes from the running total
 * m_total, which dropped lines do not reduce until dropOldest re-bases everything. The deque holds
 * plain pointers to the column's children, so both must be changed together.
 */
#include "ui/TextScroll.h"

#include "engine/actions/Actions.h"
#include "engine/label/Label.h"

using namespace eng;

namespace {
const char* const kFont = "fonts/UTMNeoSansIntel.ttf";
constexpr float kFontSize = 24;
}  // namespace

TextScroll* TextScroll::create(const Size& size) {
    auto* view = new TextScroll();
    if (!view->initWithSize(size)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool TextScroll::initWithSize(const Size& size) {
    if (!ScrollView::initWithViewSize(size)) return false;
    setDelegate(this);
    m_column = Node::create();
    m_column->setAnchorPoint(Vec2(0, 1));
    m_column->setIgnoreAnchorPointForPosition(false);
    m_column->setPosition(size.width / 2, size.height);
    getContainer()->addChild(m_column);
    setDirection(Direction::VERTICAL);
    m_content = size;
    setContentSize(m_content);
    setTouchPriority(kTouchPriority);
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void TextScroll::addNewText(const std::string& name, const std::string& text, bool, int userId) {
    const float width = getViewSize().width;
    Label* line = Label::create(name + ": " + text, kFont, kFontSize, Size(width, 0), TextHAlignment::LEFT);
    // The full line already contains the name; this second label covers that part in another
    // colour, pinned to the line's top so that it lies on the first row of a wrapped text.
    Label* nameLabel = Label::create(name + ":", kFont, kFontSize);
    if (!line || !nameLabel) return;
    const bool system = userId == -1;
    line->setColor(system ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
    line->setAnchorPoint(Vec2(0, 0));
    nameLabel->setColor(system ? Color3B(255, 0, 0) : Color3B(0, 255, 0));
    nameLabel->setAnchorPoint(Vec2(0, 1));
    nameLabel->setPosition(0, line->getContentSize().height);
    line->addChild(nameLabel);

    m_lines.push_back(line);
    m_total += line->getContentSize().height;
    // Heights of 30 and then 60 put the lines at -30 and -90; with the column at 90, their bottoms
    // end up at 60 and 0.
    line->setPosition(-width / 2, -m_total);
    m_column->addChild(line);
    // Runs before the move is created, because a re-base changes the m_total it aims at.
    if (m_lines.size() > kMaxLines) dropOldest();
    // The kept lines span from the newest line's bottom up to the oldest one's top.
    const float kept = m_total - m_dropped;
    if (kept > m_content.height) m_content.height = kept;
    // A slide still running from the previous line would compete with this one. The new target is
    // absolute, so cutting the old slide short loses no distance.
    m_column->stopAllActions();
    m_column->runAction(MoveTo::create(0.2f, Vec2(width / 2, m_total)));
    setContentSize(m_content);
}

void TextScroll::dropOldest() {
    Label* oldest = m_lines.front();
    m_lines.pop_front();
    // The height is read before removeChild, which may free the label.
    m_dropped += oldest->getContentSize().height;
    m_column->removeChild(oldest, true);
    if (++m_drops < kMaxLines) return;
    // Shift what is left up by the dropped heights, and the column down by as much, so nothing
    // moves on screen and the offsets stay small however long the log runs.
    for (Label* l : m_lines) l->setPositionY(l->getPositionY() + m_dropped);
    m_column->setPositionY(m_column->getPositionY() - m_dropped);
    m_total -= m_dropped;
    m_dropped = 0;
    m_drops = 0;
}

// The column keeps its position here; the next line added slides it to the new total.
void TextScroll::onReset() {
    m_lines.clear();
    m_column->removeAllChildren();
    m_total = 0;
    m_dropped = 0;
    m_drops = 0;
}
