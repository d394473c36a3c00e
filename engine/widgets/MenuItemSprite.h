#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"

namespace eng {

class SpriteFrame;

// A menu item drawn by up to three looks, any nodes: normal, selected (while pressed) and
// disabled. Without a selected look the normal one shows while pressed; a disabled item shows
// its disabled look, else the normal one. The looks sit at (0, 0) with anchor (0, 0) and the
// item takes the normal look's size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);
    bool init() override;
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                              SEL_MenuHandler selector);

    const char* typeName() const override { return "MenuItemSprite"; }

    // Swaps a look (the old one leaves the item); null removes it. A new normal look sets the
    // item's content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normalImage.get(); }
    Node* getSelectedImage() const { return m_selectedImage.get(); }
    Node* getDisabledImage() const { return m_disabledImage.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    // Shows the one look that fits the enabled and selected state.
    void updateImagesVisibility();

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);

    // Children of the item; one node may fill several slots.
    RefPtr<Node> m_normalImage;
    RefPtr<Node> m_selectedImage;
    RefPtr<Node> m_disabledImage;
};

// A sprite menu item whose looks are sprites made from names: a sprite frame of that name,
// else an image file (a missing picture shows a labelled placeholder). An empty name means
// no look.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, SEL_MenuHandler selector);
    bool init() override;
    bool initWithNames(const std::string& normal, const std::string& selected, const std::string& disabled,
                       Ref* target, SEL_MenuHandler selector);

    const char* typeName() const override { return "MenuItemImage"; }

    // Looks from frames; a null frame changes nothing.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace eng
