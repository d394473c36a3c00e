#pragma once

#include <functional>

namespace eng {
class Scene;
}
class BaseController;

// The one way a game's listener opens its table on a join (3005) or restore (3900).
class TableGate {
public:
    using SceneFactory = std::function<eng::Scene*()>;

    // With no table of the game open (`gameController` null): makes the scene, takes its view
    // by `viewTag`, stores the view's controller in `gameController`, stops the waiting cover
    // when asked (a join, not a restore), pushes the scene and returns the controller. With a
    // table open it makes nothing and returns null: the test comes before any scene exists.
    static BaseController* open(BaseController*& gameController, const SceneFactory& makeScene, int viewTag,
                                bool stopCover);
};
