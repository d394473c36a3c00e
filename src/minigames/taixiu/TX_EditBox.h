#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class TX_EditBoxDelegate;
class TX_KeyBoard;

// The bet box of one side: a tap opens it in the betting phase with the chips keyboard, the
// number button switches to the pad, confirm hands the amount to the delegate, cancel drops it.
class TX_EditBox : public eng::Node {
public:
    using eng::Node::init;
    static constexpr int kTai = 1;
    static constexpr int kXiu = 2;

    static TX_EditBox* create(TX_EditBoxDelegate* delegate, int side);
    bool init(TX_EditBoxDelegate* delegate, int side);
    const char* typeName() const override { return "TX_EditBox"; }

    void show(eng::Ref* sender);
    void hide();
    void updateValue(int32_t amount);
    void setPlaceholder(const std::string& text);
    void setTouchPriority(int priority);
    void onOkBtnClicked(eng::Ref* sender);
    void onCancelBtnClicked(eng::Ref* sender);
    void onQuickChoiceBtnClicked(eng::Ref* sender);
    void onNumberBtnClicked(eng::Ref* sender);

    int side() const { return m_side; }
    int32_t getAmount() const { return m_amount; }
    bool isOpen() const;
    TX_KeyBoard* getKeyBoard() const { return m_keyboard; }
    eng::MenuItemSprite* getOpenButton() const { return m_open; }
    eng::MenuItemSprite* getOkButton() const { return m_ok; }
    eng::MenuItemSprite* getCancelButton() const { return m_cancel; }
    eng::MenuItemSprite* getChipsButton() const { return m_chipsBtn; }
    eng::MenuItemSprite* getNumberButton() const { return m_numberBtn; }
    eng::Label* getAmountLabel() const { return m_amountLabel; }
    eng::Label* getPlaceholder() const { return m_placeholder; }

private:
    void showButton(eng::MenuItemSprite* button, bool on);
    // The keyboard and its buttons below the board at the screen's bottom centre.
    void placeKeyBoard();

    TX_EditBoxDelegate* m_delegate = nullptr;
    int m_side = kTai;
    int32_t m_amount = 0;
    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_amountArea = nullptr;
    eng::Label* m_amountLabel = nullptr;
    eng::Label* m_placeholder = nullptr;
    TX_KeyBoard* m_keyboard = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_open = nullptr;
    eng::MenuItemSprite* m_ok = nullptr;
    eng::MenuItemSprite* m_cancel = nullptr;
    eng::MenuItemSprite* m_chipsBtn = nullptr;
    eng::MenuItemSprite* m_numberBtn = nullptr;
};
