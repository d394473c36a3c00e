/*
 * Builds one cell from three background sprites and a gold label, then shows the one background
 * that fits the state. create hands out a cell only after each piece was made, so the setters use
 * the pointers without null checks.
 */
#include "services/thuongngayitem.h"

#include "engine/sprites/Sprite.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

thuongngayitem* thuongngayitem::create(int state) {
    auto* item = new thuongngayitem();
    if (!item->initWithState(state)) {
        delete item;
        return nullptr;
    }
    // The caller gets an autoreleased cell and must add it to a parent or retain it to keep it.
    item->autorelease();
    return item;
}

bool thuongngayitem::initWithState(int state) {
    if (!eng::Node::init()) return false;
    m_toCome = eng::Sprite::create("thuongngay/chuanhan.png");
    m_today = eng::Sprite::create("thuongngay/hientai.png");
    m_taken = eng::Sprite::create("thuongngay/danhan.png");
    m_goldLabel =
        LabelUtil::createLabelUtil("100K", 20, eng::Color3B(255, 255, 0), "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_toCome || !m_today || !m_taken || !m_goldLabel) return false;
    // With only the first background left visible, a state that setsttitems rejects still gives a
    // usable cell, with m_state at 0.
    m_today->setVisible(false);
    m_taken->setVisible(false);
    m_goldLabel->setPosition(15, -15);
    addChild(m_toCome);
    addChild(m_today);
    addChild(m_taken);
    addChild(m_goldLabel, 1);
    setsttitems(state);
    return true;
}

void thuongngayitem::setsttitems(int state) {
    switch (state) {
        case kToCome:
            m_toCome->setVisible(true);
            m_today->setVisible(false);
            m_taken->setVisible(false);
            m_goldLabel->setOpacity(100);
            break;
        case kToday:
            m_toCome->setVisible(false);
            m_today->setVisible(true);
            m_taken->setVisible(false);
            break;
        case kTaken:
            m_toCome->setVisible(false);
            m_today->setVisible(false);
            m_taken->setVisible(true);
            m_goldLabel->setVisible(false);
            break;
        // An unknown number leaves both the look and m_state as they were, because the assignment
        // below is skipped.
        default:
            return;
    }
    m_state = state;
}

void thuongngayitem::setBetValue(int64_t gold) {
    m_gold = gold;
    m_goldLabel->setString(StringUtil::formatMoneyNumber(gold));
}
