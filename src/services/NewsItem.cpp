/*
 * Draws one notice title over a row background, with a second picture for the selected state. init
 * must succeed before the other methods run, as they use its children unchecked. setData picks the
 * title colour from the stored read mark, and showSelect may then override it.
 */
#include "services/NewsItem.h"

#include "com/security/model/NewsVO.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
const Color3B kReadColour(10, 255, 171);
constexpr int kScaleTag = 7;
}  // namespace

NewsItem* NewsItem::create() {
    return eng::createRef<NewsItem>();
}

bool NewsItem::init() {
    if (!eng::TableViewCell::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    m_background = eng::Sprite::create("news/rowOpacity.png");
    m_selection = eng::Sprite::create("news/rowOpacity1.png");
    m_title = LabelUtil::createLabelUtil("Test", 28, Color3B(255, 255, 255), eng::Size(kWidth - 30, 75),
                                         "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_background || !m_selection || !m_title) return false;
    for (eng::Sprite* s : {m_background, m_selection}) {
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(-10, 0);
        addChild(s, 1);
    }
    m_selection->setVisible(false);
    m_title->setPosition(kWidth / 2 + 70, kHeight / 2 + 5);
    addChild(m_title, 2);
    return true;
}

void NewsItem::setData(const st_newsdata& notice) {
    m_title->setString(StringUtil::utf8substr(notice.title, static_cast<int>(kTitleLength)));
    m_title->setColor(NewsVO::isReadNewsId(notice.id) ? kReadColour : Color3B(255, 255, 255));
}

void NewsItem::showSelect(bool on) {
    m_selection->setVisible(on);
    // Green even when on is false: a row that loses the selection has been picked before. The next
    // setData sets the colour from the read mark again.
    m_title->setColor(kReadColour);
}

void NewsItem::setHighlight(bool on) {
    // Stopping the earlier action by tag keeps a quick press and release from running two opposing
    // scales at once.
    m_title->stopActionByTag(kScaleTag);
    eng::Action* scale = eng::ScaleTo::create(0.3f, on ? 0.8f : 1.0f);
    scale->setTag(kScaleTag);
    m_title->runAction(scale);
}
