/*
 * Declares a scene whose layers and cover are made once in init and then reached through getters
 * or tags. The pointers are null until init runs, and no method here replaces them later.
 */
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "ui/CoverLayer.h"

// A scene of three layers (content, GUI, top) with a loading cover over the visible area.
class SceneCommon : public eng::Scene {
public:
    static constexpr int kContentTag = 1;
    static constexpr int kGuiTag = 2;
    static constexpr int kTopTag = 3;
    static constexpr int kCoverPriority = -4000;

    static SceneCommon* create();
    bool init() override;
    const char* typeName() const override { return "SceneCommon"; }

    void showLoading(bool shown);
    void showLoadingWithAnimation(bool shown);
    void changeLoadingText(const std::string& text);
    eng::Node* getViewInGuiLayer(int tag) const;
    void onEnterTransitionDidFinish() override;

    eng::Layer* getContentLayer() const { return m_content; }
    eng::Layer* getGuiLayer() const { return m_gui; }
    eng::Layer* getTopLayer() const { return m_top; }
    CoverLayer* getLoadingCover() const { return m_cover; }

private:
    // Init adds these three as children of the scene, while the cover is a child of the top layer.
    eng::Layer* m_content = nullptr;
    eng::Layer* m_gui = nullptr;
    eng::Layer* m_top = nullptr;
    CoverLayer* m_cover = nullptr;
};
