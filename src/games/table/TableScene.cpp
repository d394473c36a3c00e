#include "games/table/TableScene.h"

#include "engine/scene/Director.h"

eng::Sprite* TableScene::addFelt(eng::Node* parent) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* felt = eng::Sprite::create("game/bg_banchoi.jpg");
    felt->setPosition(win.width / 2, win.height / 2);
    parent->addChild(felt);
    return felt;
}
