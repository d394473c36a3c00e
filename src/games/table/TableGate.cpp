/*
 * Builds a table scene, finds its view by tag, takes the view's controller and pushes the scene.
 * The shorter overload only supplies the lookup for a BaseGameView and leaves the rest to the
 * longer one. gameController is both the test and the result, so it must be null again before
 * another table can open.
 */
#include "games/table/TableGate.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "games/table/BaseController.h"
#include "games/table/BaseGameView.h"
#include "ui/WaitingScreen.h"

BaseController* TableGate::open(BaseController*& gameController, const SceneFactory& makeScene, int viewTag,
                                bool stopCover) {
    return open(gameController, makeScene, viewTag, stopCover, [](eng::Node* node) -> BaseController* {
        auto* view = dynamic_cast<BaseGameView*>(node);
        return view ? view->getBaseController() : nullptr;
    });
}

BaseController* TableGate::open(BaseController*& gameController, const SceneFactory& makeScene, int viewTag,
                                bool stopCover, const ControllerOf& controllerOf,
                                const TransitionOf& transitionOf) {
    if (gameController) return nullptr;
    // This reference holds the scene until it is pushed; an early return lets go of it.
    eng::RefPtr<eng::Scene> scene(makeScene ? makeScene() : nullptr);
    eng::Node* view = scene ? scene->getChildByTag(viewTag) : nullptr;
    BaseController* controller = view && controllerOf ? controllerOf(view) : nullptr;
    if (!controller) {
        ENG_LOGW("TableGate: the table scene holds no controller (view tag %d)", viewTag);
        return nullptr;
    }
    // Stored before the push, so code that the push runs already finds the table open.
    gameController = controller;
    if (stopCover) WaitingScreen::stopWaitingScreen();
    eng::TransitionScene* transition = transitionOf ? transitionOf(scene.get()) : nullptr;
    if (transition)
        eng::Director::getInstance()->pushScene(scene.get(), transition);
    else
        eng::Director::getInstance()->pushScene(scene.get());
    return controller;
}
