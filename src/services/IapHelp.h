#pragma once

#include <string>

#include "engine/scene/LayerColor.h"

namespace eng {
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace eng
class AsyncData;

// The event banner: a picture downloaded from the help-page address, a button that opens the
// page, and on closing the notices.
class IapHelp : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -10001;

    static IapHelp* create(const std::string& imageUrl, int style);
    bool initWithUrl(const std::string& imageUrl, int style);
    IapHelp();
    ~IapHelp() override;
    const char* typeName() const override { return "IapHelp"; }

    void onClickXemNgay(eng::Ref* sender);
    void onClickClose(eng::Ref* sender);
    void onShowLoad(bool show);
    void onLoadTheLeComplete(AsyncData* data);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    eng::Scale9Sprite* getPanel() const { return m_panel; }
    eng::Sprite* getPicture() const { return m_picture; }
    eng::ScrollView* getScroll() const { return m_scroll; }

private:
    int m_style = 1;
    bool m_closed = false;
    eng::Scale9Sprite* m_panel = nullptr;
    eng::Sprite* m_picture = nullptr;
    eng::ScrollView* m_scroll = nullptr;
};
