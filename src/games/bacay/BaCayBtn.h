#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/MenuItemSprite.h"

namespace eng {
class Label;
}

// The button that offers one side-bet level over another player's seat. Its status picks the
// look: 0 normal, 1 the own invitation, 2 nothing but an empty node (no label), 3 unchanged.
class BaCayBtn : public eng::MenuItemSprite {
public:
    static constexpr int kLabelTag = 7879798;

    static BaCayBtn* create(const std::string& normal, const std::string& selected,
                            const std::string& disabled, eng::Ref* target, eng::SEL_MenuHandler selector);
    const char* typeName() const override { return "BaCayBtn"; }

    void setStatus(int status);
    int getStatus() const { return m_status; }
    void setBet(int64_t amount);
    // Caps the touch area's width, so neighbouring buttons' areas need not overlap; 0 keeps
    // twice the picture.
    void setMaxTouchWidth(float width);
    eng::Label* getLabel() const { return m_label; }
    void selected() override;
    void unselected() override;

    std::string responseImage;

private:
    eng::Node* padded(const std::string& image) const;
    void colourLabel();

    eng::Label* m_label = nullptr;
    int m_status = 0;
    std::string m_normalImage;
    std::string m_selectedImage;
    std::string m_disabledImage;
    float m_maxTouchWidth = 0;
};
