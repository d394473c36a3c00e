#include "minigames/MiniGameButton.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {
MiniGameButton* s_instance = nullptr;
}  // namespace

MiniGameButton* MiniGameButton::getInstace() {
    if (!s_instance) {
        s_instance = new MiniGameButton();
        s_instance->init();
    }
    return s_instance;
}

void MiniGameButton::destroyInstance() {
    if (!s_instance) return;
    MiniGameButton* bubble = s_instance;
    s_instance = nullptr;
    bubble->removeFromParent();
    bubble->release();
}

bool MiniGameButton::init() {
    if (!Layer::init()) return false;
    setContentSize(Size());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    setInGame(false);
    return true;
}

void MiniGameButton::describe(std::string& out) const {
    Layer::describe(out);
    out += m_inGame ? " table" : " lobby";
}

void MiniGameButton::addToParent(Node* parent) {
    if (!parent) return;
    // Kept alive across the move: the old screen may hold the only other reference.
    RefPtr<MiniGameButton> keep(this);
    removeFromParent();
    setScale(kScale);
    parent->addChild(this, kZOrder);
}

void MiniGameButton::setInGame(bool inGame) {
    m_inGame = inGame;
    const Size window = Director::getInstance()->getWinSize();
    const float half = getContentSize().width / 2;
    setPosition(inGame ? half : window.width - half, window.height - kFromTop);
}
