/*
 * Draws one row of the mail table. init builds the fixed layout once, and setData then fills the
 * row, again for each mail when the table reuses the cell. Two independent tints carry the state:
 * title and icon show whether the mail was read, background and view mark show the touch
 * highlight.
 */
#include "services/EmailItem.h"

#include "com/security/model/EmailVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
const Color3B kWhite(255, 255, 255);
const Color3B kGrey(166, 166, 166);
const Color3B kBlack(0, 0, 0);
}  // namespace

EmailItem* EmailItem::create() {
    return eng::createRef<EmailItem>();
}

bool EmailItem::init() {
    if (!eng::TableViewCell::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    m_background = eng::Scale9Sprite::create("email/bg-content.png");
    // 983 x 87 inside the 1023 x 95 cell, which leaves a gap of 8 between neighbouring rows.
    m_background->setContentSize(eng::Size(kWidth - 40, kHeight - 8));
    m_background->setAnchorPoint(Vec2(0, 0));
    m_background->setPosition(16, 0);
    addChild(m_background);
    const float bgWidth = m_background->getContentSize().width;
    m_icon = eng::Sprite::create("email/emailIcon.png");
    m_view = eng::Sprite::create("email/btn_xem.png");
    if (!m_icon || !m_view) return false;
    m_icon->setAnchorPoint(Vec2(0, 0.5f));
    m_icon->setPosition(50, kHeight / 2);
    m_background->addChild(m_icon);
    m_view->setAnchorPoint(Vec2(1, 0.5f));
    m_view->setPosition(bgWidth - 30, kHeight / 2);
    m_background->addChild(m_view);
    m_title =
        LabelUtil::createLabelUtil("Test", 30, kWhite, eng::Size(757, 90), "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_title) return false;
    m_title->setAnchorPoint(Vec2(0, 0.5f));
    m_title->setPosition(50 + m_icon->getContentSize().width + 80, kHeight / 2 + 5);
    m_background->addChild(m_title);
    return true;
}

void EmailItem::setData(const st_emaildata& mail) {
    m_title->setString(mail.title);
    // The read state comes from EmailVO by id, not from the mail's status field.
    const bool read = EmailVO::isReadEmailId(mail.id);
    // Both colours are set in either case, because a reused cell still carries those of its
    // previous mail.
    m_title->setColor(read ? kGrey : kWhite);
    m_icon->setColor(read ? kBlack : kWhite);
}

// Repaints this cell only and records nothing; the next setData asks EmailVO again.
void EmailItem::setReadState() {
    m_title->setColor(kGrey);
    m_icon->setColor(kBlack);
}

// Leaves title and icon alone, so ending a highlight does not disturb the read colours.
void EmailItem::setHighlight(bool on) {
    m_background->setColor(on ? kGrey : kWhite);
    m_view->setColor(on ? kGrey : kWhite);
}
