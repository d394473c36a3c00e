/*
 * Builds a scene around one loading layer; init() fails if the base scene or the layer cannot be
 * made.
 */
#include "com/security/model/LoadingScene.h"

#include "lobby/LoadingLayer.h"

LoadingScene* LoadingScene::create() {
    return eng::createRef<LoadingScene>();
}

bool LoadingScene::init() {
    if (!eng::Scene::init()) return false;
    m_loadingLayer = LoadingLayer::create();
    if (!m_loadingLayer) return false;
    addChild(m_loadingLayer);
    return true;
}
