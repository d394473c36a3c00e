#include "lobby/LoadingLayer.h"

LoadingLayer* LoadingLayer::create() {
    return eng::createRef<LoadingLayer>();
}

bool LoadingLayer::init() {
    return eng::Layer::init();
}
