#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace eng {
class Menu;
class MenuItemSprite;
}  // namespace eng
class CountDownEffect;
class SamDeclareDelegate;

// The prompt with which the player declares Sam at the start of a hand: the declare and decline
// buttons under a count-down. It hides itself when the count-down runs out.
class SamDeclareLayer : public eng::Node {
public:
    static SamDeclareLayer* create();
    ~SamDeclareLayer() override;
    bool init() override;
    const char* typeName() const override { return "SamDeclareLayer"; }

    void setDelegate(SamDeclareDelegate* delegate) { m_delegate = delegate; }
    void show(int seconds);
    void hide();
    void onSamBtnClicked(eng::Ref* sender);
    void onCancelBtnClick(eng::Ref* sender);

    CountDownEffect* getCountDown() const { return m_countDown.get(); }
    eng::MenuItemSprite* getDeclareButton() const { return m_declare; }
    eng::MenuItemSprite* getCancelButton() const { return m_cancel; }

private:
    void onCountDownStopped();

    SamDeclareDelegate* m_delegate = nullptr;
    eng::RefPtr<CountDownEffect> m_countDown;
    eng::MenuItemSprite* m_declare = nullptr;
    eng::MenuItemSprite* m_cancel = nullptr;
};
