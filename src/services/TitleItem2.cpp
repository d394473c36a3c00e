/*
 * Builds a table cell with two empty labels once and fills them from a payment row later, so a
 * reused cell only needs new texts. init has to succeed before setData, as it makes the labels.
 */
#include "services/TitleItem2.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/PaymentVO.h"
#include "engine/label/Label.h"
#include "ui/StringUtil.h"

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr float kFontSize = 25.0f;
}  // namespace

TitleItem2* TitleItem2::create(const eng::Size& size) {
    return eng::createRef<TitleItem2>(size);
}

bool TitleItem2::init(const eng::Size& size) {
    if (!eng::TableViewCell::init()) return false;
    setContentSize(size);
    m_price = eng::Label::create("", kFont, kFontSize);
    m_price->setAnchorPoint(eng::Vec2(0, 0));
    // Placed by its bottom left corner, hence the step down from the middle: a row 38 high gives y
    // 1.
    m_price->setPosition(eng::Vec2(100, size.height / 2 - 18));
    m_price->setColor(eng::Color3B(255, 255, 255));
    addChild(m_price);
    m_gold = eng::Label::create("", kFont, kFontSize);
    m_gold->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_gold->setPosition(eng::Vec2(410, size.height / 2));
    m_gold->setColor(eng::Color3B(255, 255, 0));
    addChild(m_gold);
    return true;
}

void TitleItem2::setData(const st_Payment& row) {
    // The configured c_vnd text follows the price.
    m_price->setString(StringUtil::formatNumber(row.p, 3, false) + ConfigLoader::getInstance()->CFS("c_vnd"));
    m_gold->setString(StringUtil::formatNumber(row.g, 3, false));
}
