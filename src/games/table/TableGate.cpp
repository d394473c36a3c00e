#include "games/table/TableGate.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/table/BaseController.h"
#include "games/table/BaseGameView.h"
#include "ui/WaitingScreen.h"

BaseController* TableGate::open(BaseController*& gameController, const SceneFactory& makeScene, int viewTag,
                                bool stopCover) {
    if (gameController) return nullptr;
    eng::RefPtr<eng::Scene> scene(makeScene ? makeScene() : nullptr);
    auto* view = scene ? dynamic_cast<BaseGameView*>(scene->getChildByTag(viewTag)) : nullptr;
    BaseController* controller = view ? view->getBaseController() : nullptr;
    if (!controller) {
        ENG_LOGW("TableGate: the table scene holds no controller (view tag %d)", viewTag);
        return nullptr;
    }
    gameController = controller;
    if (stopCover) WaitingScreen::stopWaitingScreen();
    eng::Director::getInstance()->pushScene(scene.get());
    return controller;
}
