#pragma once

#include "engine/widgets/MenuItemSprite.h"

// One of the banker's six options: its picture, and the lit picture while it is pressed or
// marked as lit.
class DauDitTableSelect : public eng::MenuItemSprite {
public:
    static DauDitTableSelect* create(int index, eng::Ref* target, eng::SEL_MenuHandler selector);
    using eng::MenuItemSprite::init;
    bool init(int index, eng::Ref* target, eng::SEL_MenuHandler selector);
    const char* typeName() const override { return "DauDitTableSelect"; }
    void describe(std::string& out) const override;

    int getIndex() const { return m_index; }
    void setSelected(bool lit);
    bool isLit() const { return m_lit; }
    // A lit option stays lit when the finger leaves it.
    void unselected() override;

private:
    int m_index = 0;
    bool m_lit = false;
};
