#pragma once

#include "engine/scene/LayerColor.h"

// The stand-alone login and registration panel of single-game mode, 470 wide and as high as
// the window, placed by the loading screen on its right side. For now only its frame: the
// forms and their requests are added by the login screen's own work.
class LoginInRegisterFake : public eng::LayerColor {
public:
    static constexpr float kWidth = 470;

    static LoginInRegisterFake* create();
    bool init() override;
    const char* typeName() const override { return "LoginInRegisterFake"; }
};
