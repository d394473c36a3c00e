#pragma once

#include "engine/scene/LayerColor.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// One digit tile of the GS own row: a background and a label that shows the digit once opened.
// A tile without a value (-1) never shows a digit.
class GSNumber : public eng::LayerColor {
public:
    static constexpr int kNone = -1;

    static GSNumber* create(int value);
    using eng::LayerColor::init;
    bool init(int value);
    const char* typeName() const override { return "GSNumber"; }
    void describe(std::string& out) const override;

    int getId() const { return m_value; }
    void setId(int value);
    void open();
    bool isOpened() const { return m_opened; }
    void show(bool shown) { setVisible(shown); }
    void setGroup(int) {}
    eng::Label* getLabel() const { return m_label; }

private:
    int m_value = kNone;
    bool m_opened = false;
    eng::Sprite* m_background = nullptr;
    eng::Label* m_label = nullptr;
};
