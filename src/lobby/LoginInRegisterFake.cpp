#include "lobby/LoginInRegisterFake.h"

#include "engine/scene/Director.h"

LoginInRegisterFake* LoginInRegisterFake::create() {
    return eng::createRef<LoginInRegisterFake>();
}

bool LoginInRegisterFake::init() {
    const float height = eng::Director::getInstance()->getWinSize().height;
    return initWithColor(eng::Color4B(0, 0, 0, 0), kWidth, height);
}
