/*
 * Builds the chip bar and keeps the server's chip values apart from the chips that show them.
 * setBetsValue fills both, a tapped chip comes back through onChipBtnClicked to doSelectChip, and
 * getCurChipSelected turns the remembered index into the amount to bet. The cancel and x2 buttons
 * have no target until the table sets one, and setControl switches them as a pair.
 */
#include "games/baucua/BC_BetView.h"

#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/baucua/BC_ChipBtn.h"

using namespace eng;

namespace {

MenuItemSprite* imageButton(const char* picture) {
    Sprite* normal = Sprite::create(picture);
    Sprite* pressed = Sprite::create(picture);
    pressed->setColor(Color3B(166, 166, 166));
    MenuItemSprite* button = MenuItemSprite::create(normal, pressed);
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    return button;
}

}  // namespace

BC_BetView* BC_BetView::create() {
    return createRef<BC_BetView>();
}

bool BC_BetView::init() {
    return initWithLayout(Layout());
}

bool BC_BetView::initWithLayout(const Layout& layout) {
    if (!Node::init()) return false;
    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu);
    for (int i = 0; i < kChips; ++i) {
        BC_ChipBtn* chip = createChip(i, layout.labelSize);
        chip->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The default layout puts the chips at x = 360, 490, 620, 750 and 880. They start at
        // chipY, and the first selection moves them to the heights BC_ChipBtn uses.
        chip->setPosition(layout.chipX0 + layout.chipStep * static_cast<float>(i), layout.chipY);
        m_menu->addChild(chip);
        m_chips.push_back(chip);
    }
    m_x2 = imageButton("game/button_datx2.png");
    m_x2->setPosition(layout.x2At);
    m_menu->addChild(m_x2);
    m_reBet = imageButton("game/btn_huycuoc.png");
    m_reBet->setPosition(layout.reBetAt);
    m_menu->addChild(m_reBet);
    // Needs the two buttons made above, as the next call needs the chips; both start disabled
    // because no value has arrived yet.
    setControl(false);
    updateChipsEnabled();
    return true;
}

BC_ChipBtn* BC_BetView::createChip(int index, float labelSize) {
    return BC_ChipBtn::create(index, this, static_cast<SEL_MenuHandler>(&BC_BetView::onChipBtnClicked),
                              labelSize);
}

void BC_BetView::setBetsValue(const std::vector<int32_t>& values) {
    m_values = values;
    // After a shorter list the remaining chips keep their old label but get disabled; a longer
    // list is kept whole although only five values are shown.
    for (size_t i = 0; i < m_chips.size() && i < values.size(); ++i) m_chips[i]->setBetValue(values[i]);
    updateChipsEnabled();
}

void BC_BetView::updateChipsEnabled() {
    // A chip takes a touch only once the server gave it a value.
    for (size_t i = 0; i < m_chips.size(); ++i) {
        const bool on = i < m_values.size();
        m_chips[i]->setEnabled(on);
        m_chips[i]->setOpacity(on ? 255 : 155);
    }
}

void BC_BetView::doSelectChip(int index) {
    // Goes through all chips so that the previous choice drops back; an index that no chip has
    // lowers them all and is still stored.
    for (BC_ChipBtn* chip : m_chips) chip->setSelected(chip->getIndex() == index);
    m_selected = index;
}

void BC_BetView::onChipBtnClicked(Ref* sender) {
    if (auto* chip = dynamic_cast<BC_ChipBtn*>(sender)) doSelectChip(chip->getIndex());
}

int64_t BC_BetView::getCurChipSelected() {
    // On an empty list the size() - 1 below would wrap round to a huge index.
    if (m_values.empty()) return 0;
    // With three values last is 2: a stored 4 becomes 2, and -1, read as 4294967295, becomes 2 as
    // well. Only the index changes here, not the look of the chips.
    const size_t last = m_values.size() - 1;
    // Compared unsigned, so -1 (nothing picked yet) takes the last value as well.
    if (static_cast<size_t>(static_cast<unsigned>(m_selected)) > last) m_selected = static_cast<int>(last);
    return m_values[static_cast<size_t>(m_selected)];
}

void BC_BetView::enable(MenuItemSprite* button, bool on) {
    button->setEnabled(on);
    button->setOpacity(on ? 255 : 155);
}

void BC_BetView::setControl(bool on) {
    enable(m_reBet, on);
    enable(m_x2, on);
}

void BC_BetView::setReBetBtnListener(Ref* target, SEL_MenuHandler selector) {
    m_reBet->setTarget(target, selector);
}

void BC_BetView::setBetX2BtnListener(Ref* target, SEL_MenuHandler selector) {
    m_x2->setTarget(target, selector);
}

int64_t BC_BetView::getBetValue(int index) const {
    if (index < 0 || index >= static_cast<int>(m_chips.size())) return 0;
    return m_chips[static_cast<size_t>(index)]->getBetValue();
}

Vec2 BC_BetView::getChipPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(m_chips.size())) return Vec2();
    const BC_ChipBtn* chip = m_chips[static_cast<size_t>(index)];
    // Chips are children of the menu, so their position is converted from its space to world
    // coordinates.
    return m_menu->convertToWorldSpace(chip->getPosition());
}

BC_ChipBtn* BC_BetView::getChip(int index) const {
    if (index < 0 || index >= static_cast<int>(m_chips.size())) return nullptr;
    return m_chips[static_cast<size_t>(index)];
}
