#pragma once

#include <string>

#include "engine/scene/LayerColor.h"

namespace eng {
class Menu;
class Node;
class ScrollView;
class Sprite;
}  // namespace eng
class AsyncData;

// A rules picture downloaded from the portal's web host, shown in a scrolling panel. Style 1
// scrolls a tall picture up and down, style 2 a wide one sideways.
class TX_HelpPopup : public eng::LayerColor {
public:
    using eng::LayerColor::init;
    static constexpr int kScrollPriority = -23000;
    static constexpr int kLoadingTag = 111;
    static constexpr int kLoadingIconTag = 112;

    static TX_HelpPopup* create(const std::string& imageName, int style);
    ~TX_HelpPopup() override;
    const char* typeName() const override { return "TX_HelpPopup"; }

    void setTouchPriority(int priority);
    void onShowLoad(bool show);
    void onLoadTheLeComplete(AsyncData* download);
    void setTitle(const std::string&) {}
    bool onTouchBegan(eng::Touch* touch) override;
    void onClose(eng::Ref* sender);

    // Where the picture is asked for: the portal's web host under /static/.
    static std::string pictureUrl(const std::string& imageName);

    eng::Node* getPanel() const { return m_panel; }
    eng::ScrollView* getScroll() const { return m_scroll; }
    eng::Sprite* getPicture() const { return m_picture; }

private:
    bool init(const std::string& imageName, int style);

    int m_style = 1;
    eng::Node* m_panel = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::ScrollView* m_scroll = nullptr;
    eng::Sprite* m_picture = nullptr;
};
