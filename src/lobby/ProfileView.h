#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/LayerColor.h"

namespace eng {
class MenuItemSprite;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace eng
class AsyncData;
class LabelUtil;

// The modal card of one player: avatar, name, id, gold and, for the player's own card, the gold
// in the safe box. The opener fills it; it asks for nothing but the avatar. It closes with its
// button or a tap outside the panel.
class ProfileView : public eng::LayerColor {
public:
    static constexpr int BG_TAG = 1;
    static constexpr int kTouchPriority = -7300;
    static constexpr int kMenuTouchPriority = -7310;
    static constexpr int kNameCut = 15;

    // A card exists.
    static bool isOn;

    // The argument changes nothing.
    static ProfileView* create(bool inGame);
    ProfileView();
    ~ProfileView() override;
    bool init() override;
    const char* typeName() const override { return "ProfileView"; }

    void setData(const std::string& name, int avatarId, const std::string& avatarUrl, int64_t gold,
                 int userId);
    // The compact layout, with the safe row filled for the own card.
    void showGameProfile(bool isOwn);
    void showProfile(bool animate, bool reload);
    void show(bool animate) { showProfile(animate, true); }
    // Fills the card from the logged-in player's record.
    void reloadProfile();

    void closeClick(eng::Ref* sender);
    void onAvatarLoaded(AsyncData* image);
    void ChangePass(eng::Ref* sender);
    void Dangxuat(eng::Ref* sender);
    void logout(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Closed: its avatar answer is dropped.
    bool isClosed() const { return m_closed; }
    eng::Node* getPanel() const { return m_panel; }
    eng::Scale9Sprite* getBackground() const { return m_background; }
    eng::Node* getAvatar() const { return m_avatar; }
    LabelUtil* getNameLabel() const { return m_name; }
    LabelUtil* getIdValue() const { return m_idValue; }
    LabelUtil* getSafeValue() const { return m_safeValue; }
    LabelUtil* getGoldValue() const { return m_goldValue; }
    eng::MenuItemSprite* getCloseButton() const { return m_close; }

private:
    void setBuiltInAvatar(int avatarId, const eng::Vec2& at);
    void replaceAvatar(eng::Node* picture, const eng::Vec2& at);

    eng::Node* m_panel = nullptr;
    eng::Scale9Sprite* m_background = nullptr;
    eng::Sprite* m_title = nullptr;
    eng::Node* m_avatar = nullptr;
    eng::Sprite* m_ring = nullptr;
    LabelUtil* m_name = nullptr;
    LabelUtil* m_idCaption = nullptr;
    LabelUtil* m_idValue = nullptr;
    LabelUtil* m_goldCaption = nullptr;
    LabelUtil* m_safeValue = nullptr;
    eng::Sprite* m_goldBox = nullptr;
    LabelUtil* m_goldValue = nullptr;
    eng::MenuItemSprite* m_close = nullptr;
    bool m_closed = false;
};
