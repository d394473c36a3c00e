#pragma once

#include "engine/scene/Layer.h"

// The floating Tai Xiu bubble: one for the module, over the lobby (at the right edge) or over
// the open table (at the left edge). The lobby and every table view move it onto their screen.
class MiniGameButton : public eng::Layer {
public:
    static constexpr int kZOrder = 10000;
    static constexpr float kScale = 0.95f;
    // Height of the bubble's centre below the top of the window.
    static constexpr float kFromTop = 300;

    // Made and initialised on first use; kept until the module resets.
    static MiniGameButton* getInstace();
    static void destroyInstance();

    bool init() override;
    const char* typeName() const override { return "MiniGameButton"; }
    void describe(std::string& out) const override;

    // Leaves its current screen for `parent`.
    void addToParent(eng::Node* parent);
    // Table (true) or lobby (false) place.
    void setInGame(bool inGame);
    bool isInGame() const { return m_inGame; }

private:
    bool m_inGame = false;
};
