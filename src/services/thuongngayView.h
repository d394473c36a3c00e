#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class HttpClient;
class HttpResponse;
class MenuItemSprite;
class Scale9Sprite;
}  // namespace eng
class thuongngayitem;

// The daily gift popup: the seven-day ladder of login rewards and the button that claims today's
// gift. It has no close button; the claim takes it away.
class thuongngayView : public eng::LayerColor {
public:
    static constexpr int kDays = 7;
    static constexpr int kTouchPriority = -7201;

    // One day of the ladder as the configuration and the login answer make it.
    struct Day {
        int state = 1;
        int64_t gold = 0;
    };
    // Seven days from "daily_gift" (a day the array does not reach has no gold) and today's index.
    static std::vector<Day> ladder(const std::vector<int>& dailyGift, int dlogin);
    // The plain claim URL, token and version escaped.
    static std::string claimUrl();

    static thuongngayView* create();
    bool init() override;
    const char* typeName() const override { return "thuongngayView"; }

    void onClickNhan(eng::Ref* sender);
    void onNhanQuaResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onShowPopupSukien(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;

    const std::vector<thuongngayitem*>& getDays() const { return m_days; }
    eng::MenuItemSprite* getConfirmButton() const { return m_confirm; }

private:
    std::vector<thuongngayitem*> m_days;
    eng::MenuItemSprite* m_confirm = nullptr;
    eng::Scale9Sprite* m_panel = nullptr;
};
