/*
 * Builds one row of a select box, with its label and line placed from the given size. The label
 * starts with filler text; setData then stores the record and shows its name, and can do so again
 * when a cell is reused.
 */
#include "ui/SelectBoxItem.h"

#include "engine/sprites/Sprite.h"
#include "ui/LabelUtil.h"

using namespace eng;

SelectBoxItem* SelectBoxItem::create(const Size& size) {
    auto* obj = new SelectBoxItem();
    if (!obj->initWithSize(size)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

bool SelectBoxItem::initWithSize(const Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    m_label = LabelUtil::createLabelUtil("Test", 30, Color3B(255, 255, 255), "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_label) return false;
    m_label->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(m_label);
    Sprite* line = Sprite::create("napthe/line.png");
    line->setPosition(Vec2(size.width / 2, 0));
    line->setScale(0.75f);
    addChild(line);
    return true;
}

void SelectBoxItem::setData(const st_Vendor& row) {
    // The row is kept by value, so getData does not depend on the caller's list.
    m_row = row;
    m_label->setString(row.name);
}
