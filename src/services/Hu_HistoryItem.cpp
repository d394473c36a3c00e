/*
 * Lays out one table row of six text columns and fills it from a record. create runs init, which
 * makes the labels and fails if one is missing, so setData can write to all six unchecked. The
 * name is cut by nameText and the two money columns go through moneyText, while the other three
 * appear as received.
 */
#include "services/Hu_HistoryItem.h"

#include <cerrno>
#include <cstdlib>

#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

Hu_HistoryItem* Hu_HistoryItem::create(const eng::Size& size) {
    return eng::createRef<Hu_HistoryItem>(size);
}

bool Hu_HistoryItem::init(const eng::Size& size) {
    if (!eng::TableViewCell::init()) return false;
    setContentSize(size);
    // x is a column's centre, because the labels are anchored at 0.5: the first spans 90 - 104 to
    // 90 + 104, or -14 to 194.
    const struct {
        float x, width;
        bool yellow;
    } columns[6] = {{90, 208, true},   {270, 140, true},  {440, 208, false},
                    {585, 108, false}, {755, 188, false}, {922, 188, false}};
    for (int i = 0; i < 6; ++i) {
        LabelUtil* label = LabelUtil::createLabelUtil(
            "", 21, columns[i].yellow ? eng::Color3B(255, 255, 0) : eng::Color3B(255, 255, 255),
            eng::Size(columns[i].width, 0), "fonts/UTMNeoSansIntelBold.ttf");
        if (!label) return false;
        label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        label->setAnchorPoint(eng::Vec2(0.5f, 1));
        label->setPosition(columns[i].x, size.height + 4);
        addChild(label);
        m_labels[i] = label;
    }
    return true;
}

std::string Hu_HistoryItem::nameText(const st_Hu_ResultDetail& record) {
    return StringUtil::utf8substr(record.dname, 11);
}

std::string Hu_HistoryItem::moneyText(const std::string& number) {
    // strtoll sets errno on overflow but does not clear it, so a stale ERANGE would make a good
    // number look too large.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(number.c_str(), &end, 10);
    // Text without a leading number, such as "abc", and values outside long long are shown
    // unchanged.
    if (end == number.c_str() || errno == ERANGE) return number;
    return StringUtil::formatNumber(static_cast<int64_t>(value), 3, false);
}

void Hu_HistoryItem::setData(const st_Hu_ResultDetail& record) {
    m_record = record;
    m_labels[0]->setString(record.time);
    m_labels[1]->setString(nameText(record));
    m_labels[2]->setString(record.bet);
    m_labels[3]->setString(moneyText(record.money));
    m_labels[4]->setString(moneyText(record.totalMoney));
    m_labels[5]->setString(record.game);
}
