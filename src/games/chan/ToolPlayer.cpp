/*
 * Builds the four action buttons around the eat button and forwards their taps to the player's
 * area. Each button carries its Tool value as tag, and onButtonClick() passes that tag to
 * MyPlayerArea::onToolClick(), which decides what is done. The setters switch single buttons on
 * and off from outside.
 */
#include "games/chan/ToolPlayer.h"

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/chan/MyPlayerArea.h"

using namespace eng;

ToolPlayer* ToolPlayer::create(MyPlayerArea* area) {
    return createRef<ToolPlayer>(area);
}

bool ToolPlayer::init(MyPlayerArea* area) {
    if (!Layer::init()) return false;
    m_area.reset(area);
    setTouchPriority(-1000);
    auto button = [this](const char* active, const char* disabled, int tag) {
        MenuItemImage* item =
            MenuItemImage::create(active, disabled, disabled, this, menu_selector(ToolPlayer::onButtonClick));
        item->setTag(tag);
        return item;
    };
    m_eat = button("contentChan/btn_eat_active.png", "contentChan/btn_eat_disible.png", kEat);
    // Eat is created first because its size places the others. If it were 100 by 100, chiu would
    // stand at (0, 40), throw would end at x = -30 and duoi would start at x = 30.
    const Size eat = m_eat->getContentSize();
    m_chiu = button("contentChan/btn_chiu.png", "contentChan/btn_chiu_disible.png", kChiu);
    m_chiu->setAnchorPoint(Vec2(0.5f, 0));
    m_chiu->setPosition(0, eat.height * 0.4f);
    m_throw = button("contentChan/btn_danh_active.png", "contentChan/btn_danh_disible.png", kThrow);
    m_throw->setAnchorPoint(Vec2(1, 0.5f));
    m_throw->setPosition(-eat.width * 0.3f, 0);
    m_eat->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_eat->setPosition(0, 0);
    m_duoi = button("contentChan/btn_duoi_active.png", "contentChan/btn_duoi_disible.png", kDuoi);
    m_duoi->setAnchorPoint(Vec2(0, 0.5f));
    m_duoi->setPosition(eat.width * 0.3f, 0);
    Menu* menu = Menu::create();
    menu->setTouchPriority(-1000);
    menu->setAnchorPoint(Vec2(0.5f, 0));
    menu->setPosition(0, 0);
    menu->addChild(m_chiu, 3);
    menu->addChild(m_throw, 1);
    // Eat has the highest z-order because its neighbours reach under its edges.
    menu->addChild(m_eat, 4);
    menu->addChild(m_duoi, 2);
    addChild(menu);
    return true;
}

void ToolPlayer::setEnableTouchThrow(bool on) {
    m_throw->setEnabled(on);
}

void ToolPlayer::setEnableTouchEated(bool on) {
    m_eat->setEnabled(on);
}

void ToolPlayer::setEnableTouchDuoi(bool on) {
    m_duoi->setEnabled(on);
}

MenuItemImage* ToolPlayer::getButton(Tool tool) const {
    switch (tool) {
        case kChiu:
            return m_chiu;
        case kEat:
            return m_eat;
        case kDuoi:
            return m_duoi;
        case kThrow:
            return m_throw;
        // There is no U button here, so kU gives null and callers must check.
        default:
            return nullptr;
    }
}

void ToolPlayer::onButtonClick(Ref* sender) {
    auto* item = dynamic_cast<MenuItemImage*>(sender);
    MyPlayerArea* area = m_area.get();
    // The area is held weakly and may be gone by the time of a tap.
    if (!item || !area) return;
    const int tool = item->getTag();
    area->onToolClick(tool);
    // Duoi switches itself off after a tap, so it cannot be repeated until
    // setEnableTouchDuoi(true).
    if (tool == kDuoi) m_duoi->setEnabled(false);
}
