/*
 * Builds a button whose press goes through a shared opener object to showCheatLayer, which adds a
 * new money panel to the running scene.
 */
#include "ui/CheatGui.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/CheatLayer.h"

namespace {
constexpr const char* kImage = "contentUI/contentTL/play/play_icon_muiten.png";

// The button's target: the panel opener as a menu selector.
class CheatOpener : public eng::Ref {
public:
    void open(eng::Ref* sender) { CheatGui::showCheatLayer(sender); }
};
}  // namespace

eng::MenuItemSprite* CheatGui::createCheatButton() {
    eng::Sprite* normal = eng::Sprite::create(kImage);
    eng::Sprite* selected = eng::Sprite::create(kImage);
    eng::Sprite* disabled = eng::Sprite::create(kImage);
    if (!normal || !selected || !disabled) return nullptr;
    selected->setOpacity(100);
    disabled->setColor(eng::Color3B(166, 166, 166));
    // One opener serves each button made and lives until the program ends, so the raw pointer
    // given to the button stays valid. The release drops the reference from new and leaves the
    // static pointer's own.
    static eng::RefPtr<CheatOpener> opener;
    if (!opener) {
        opener.reset(new CheatOpener());
        opener->release();
    }
    return eng::MenuItemSprite::create(normal, selected, disabled, opener.get(),
                                       menu_selector(CheatOpener::open));
}

void CheatGui::showCheatLayer(eng::Ref* /*sender*/) {
    ENG_LOGD("aaaaaaaaa CHEATTTTTTTTTTTT");
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* running = director->getRunningScene();
    CheatLayer* panel = CheatLayer::createCheat();
    if (!running || !panel) return;
    const eng::Size win = director->getWinSize();
    // The anchor must count for the position to centre the panel: in a 1280 by 720 window its
    // middle goes to 640, 360.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->setPosition(win.width / 2, win.height / 2);
    running->addChild(panel);
}
