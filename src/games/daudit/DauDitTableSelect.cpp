/*
 * Shows one bet option with a normal and a lit picture. m_lit is the lasting mark, set through
 * setSelected, while selected and unselected also follow the finger, so unselected puts the lit
 * picture back when the mark is set.
 */
#include "games/daudit/DauDitTableSelect.h"

#include <cstdio>

#include "engine/sprites/Sprite.h"

using namespace eng;

DauDitTableSelect* DauDitTableSelect::create(int index, Ref* target, SEL_MenuHandler selector) {
    return createRef<DauDitTableSelect>(index, target, selector);
}

bool DauDitTableSelect::init(int index, Ref* target, SEL_MenuHandler selector) {
    m_index = index;
    char normal[48];
    char lit[48];
    // Picture names count from 1 and the index from 0: index 0 loads bg_thongTin_1.png and
    // bet_1.png.
    std::snprintf(normal, sizeof normal, "game/daudit/bg_thongTin_%d.png", index + 1);
    std::snprintf(lit, sizeof lit, "game/daudit/bet_%d.png", index + 1);
    return initWithNormalSprite(Sprite::create(normal), Sprite::create(lit), nullptr, target, selector);
}

void DauDitTableSelect::describe(std::string& out) const {
    MenuItemSprite::describe(out);
    char buf[32];
    std::snprintf(buf, sizeof buf, " option=%d%s", m_index, m_lit ? " lit" : "");
    out += buf;
}

void DauDitTableSelect::setSelected(bool lit) {
    m_lit = lit;
    // A lit option keeps its lit picture while disabled (the chosen option of the hand).
    char name[48];
    std::snprintf(name, sizeof name, "game/daudit/bet_%d.png", m_index + 1);
    setDisabledImage(lit ? Sprite::create(name) : nullptr);
    if (lit)
        selected();
    else
        MenuItemSprite::unselected();
}

void DauDitTableSelect::unselected() {
    MenuItemSprite::unselected();
    // The base call has just gone back to the normal picture, so a marked option must be selected
    // again.
    if (m_lit) selected();
}
