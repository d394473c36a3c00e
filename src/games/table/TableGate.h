#pragma once

#include <functional>

namespace eng {
class Node;
class Scene;
class TransitionScene;
}  // namespace eng
class BaseController;

// The one way a game's listener opens its table on a join (3005) or restore (3900).
class TableGate {
public:
    using SceneFactory = std::function<eng::Scene*()>;
    // The controller a view hands over to `gameController`; null when the node is no such view.
    using ControllerOf = std::function<BaseController*(eng::Node* view)>;
    // The transition that brings the scene in; null pushes it as it is.
    using TransitionOf = std::function<eng::TransitionScene*(eng::Scene* scene)>;

    // With no table of the game open (`gameController` null): makes the scene, takes its view
    // by `viewTag`, stores the view's controller in `gameController`, stops the waiting cover
    // when asked (a join, not a restore), pushes the scene and returns the controller. With a
    // table open it makes nothing and returns null: the test comes before any scene exists.
    static BaseController* open(BaseController*& gameController, const SceneFactory& makeScene, int viewTag,
                                bool stopCover);
    // The same for a table whose view is not a BaseGameView: `controllerOf` finds the view's
    // controller, `transitionOf` (when given) wraps the push.
    static BaseController* open(BaseController*& gameController, const SceneFactory& makeScene, int viewTag,
                                bool stopCover, const ControllerOf& controllerOf,
                                const TransitionOf& transitionOf = nullptr);
};
