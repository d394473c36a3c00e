#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "games/table/BaseGameProfile.h"
#include "ui/IProfileChat.h"

namespace eng {
class Label;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
}  // namespace eng
class AsyncData;
class NumberLabelUtil;

// The seat widget of every table: avatar in a round frame, name, money counter, radial turn
// timer, room-owner icon, win and lose marks, chat bubble and emoticon.
class GameProfile : public eng::Layer, public IProfileChat, public BaseGameProfile {
public:
    static constexpr int kTimerActionTag = 123;
    static constexpr int kChatTag = 1234;
    static constexpr int kEmoticonTag = 1235;
    static constexpr int kGlowTag = 112211;
    static constexpr int kMarkTag = 112212;
    static constexpr float kTimeUpPercent = 85;

    static GameProfile* create();
    GameProfile();
    ~GameProfile() override;
    bool init() override;
    const char* typeName() const override { return "GameProfile"; }

    void setName(const char* name);
    void showStatus(const std::string& text);
    void showName();
    void onHide();
    void onShow();
    void onHideName();
    void onShowName();
    void fade(bool faded);
    void fadeProfile(bool faded);
    void setRoomOwner(bool owner);
    void setViewProfileClick(eng::Ref* target, eng::SEL_MenuHandler selector);
    void viewProfileClick(eng::Ref* sender);
    // 0 the default picture, 1 to 6 a built-in avatar; other ids change nothing.
    void setAvatar(int id);
    // The default picture until the download arrives; one that fails or does not decode
    // leaves it.
    void setAvatar(const std::string& url);
    void setAvatar(int id, const std::string& url);
    void onLoadAvatarComplete(AsyncData* result);
    eng::Node* getAvatar() const { return m_avatar; }
    const std::string& getAvatarUrl() const { return m_avatarUrl; }
    void setBgDealer(bool) {}
    void setMoneyFormat(bool money);
    void setMoneyUsd(bool usd);
    void setScaleText();
    void addChip(int64_t delta, bool animate, int);
    // Shows the money; the door-betting games show it after `delay` seconds.
    void setChip(int64_t value, bool animate, int delay) override;
    void showCurGoldEndGame(int64_t value, bool animate);
    int64_t getShownMoney() const { return m_money; }

    // The ring fills to 100 % in `seconds`, starting as far as a turn of `total` seconds has gone.
    void runTimer(float seconds, bool resetSound, float total);
    void endTimer();
    void update(float dt) override;
    void addCallBackFunc(eng::Ref* target, eng::SEL_CallFunc selector);
    void onTimerComplete();
    // Green at 0 %, yellow at 50 %, red at 100 %.
    static eng::Color3B timerColour(float percent);
    // Where a turn of `total` seconds stands when `seconds` of it are left.
    static float timerStartPercent(float seconds, float total);
    eng::ProgressTimer* getTimer() const { return m_timer; }

    void setWin(bool win, int type);
    void removeWin();

    void showEmoticon(eng::Node* node) override;
    void showChatText(eng::Node* node) override;
    eng::Vec2 getPos() override;

    eng::Label* getNameLabel() const { return m_nameLabel; }
    NumberLabelUtil* getMoneyLabel() const { return m_moneyLabel; }
    eng::Sprite* getOwnerIcon() const { return m_ownerIcon; }
    eng::Sprite* getLoseOverlay() const { return m_loseOverlay; }

private:
    void placeAvatar(eng::Node* picture, float scale);

    eng::ProgressTimer* m_timer = nullptr;
    eng::Sprite* m_frame = nullptr;
    eng::Node* m_avatar = nullptr;
    eng::RefPtr<AsyncData> m_downloaded;
    eng::Sprite* m_ownerIcon = nullptr;
    eng::Label* m_nameLabel = nullptr;
    std::string m_name;
    NumberLabelUtil* m_moneyLabel = nullptr;
    int64_t m_money = 0;
    eng::WeakRef<eng::Ref> m_completeTarget;
    eng::SEL_CallFunc m_completeSelector = nullptr;
    bool m_namesShown = true;
    eng::MenuItemSprite* m_avatarButton = nullptr;
    eng::Sprite* m_frameOverlay = nullptr;
    bool m_timeUpPlayed = false;
    int m_avatarId = 0;
    std::string m_avatarUrl;
    eng::Sprite* m_loseOverlay = nullptr;
};
