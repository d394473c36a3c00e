/*
 * Builds the base scene: init makes three layers under fixed tags and hangs a loading cover in the
 * top one. The loading calls pass straight through to that cover without a null check, so init
 * must have succeeded before they are used.
 */
#include "ui/SceneCommon.h"

#include "engine/scene/Director.h"

using namespace eng;

SceneCommon* SceneCommon::create() {
    return createRef<SceneCommon>();
}

bool SceneCommon::init() {
    if (!Scene::init()) return false;
    m_content = Layer::create();
    m_gui = Layer::create();
    m_top = Layer::create();
    addChild(m_content, 1, kContentTag);
    addChild(m_gui, 0, kGuiTag);
    addChild(m_top, 0, kTopTag);
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    m_cover =
        CoverLayer::createWithLoading(Color4B(0, 0, 0, 200), visible.width, visible.height, kCoverPriority);
    if (!m_cover) return false;
    // The visible area need not start at (0, 0), so the cover is moved to its origin to match the
    // visible size it was given.
    m_cover->setPosition(director->getVisibleOrigin());
    m_top->addChild(m_cover);
    return true;
}

void SceneCommon::showLoading(bool shown) {
    m_cover->show(shown);
}

void SceneCommon::showLoadingWithAnimation(bool shown) {
    m_cover->showWithAnimation(shown);
}

void SceneCommon::changeLoadingText(const std::string& text) {
    m_cover->changeMessageText(text);
}

Node* SceneCommon::getViewInGuiLayer(int tag) const {
    return m_gui->getChildByTag(tag);
}

void SceneCommon::onEnterTransitionDidFinish() {
    // Node passes the event down the tree.
    Scene::onEnterTransitionDidFinish();
}
