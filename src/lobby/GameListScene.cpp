#include "lobby/GameListScene.h"

GameListScene* GameListScene::create() {
    return eng::createRef<GameListScene>();
}

bool GameListScene::init() {
    return eng::Scene::init();
}
