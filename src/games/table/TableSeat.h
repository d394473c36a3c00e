#pragma once

#include "engine/base/Types.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class Node;
}
class GameProfile;
struct st_PlayerFull;

// Base of a table game's seat: a layer the size of the player's profile, holding the profile
// and the player's record. The record is the controller's; the seat only points at it.
class TableSeat : public eng::LayerColor {
public:
    void setInfo(st_PlayerFull* record);
    st_PlayerFull* getInfo() const { return m_player; }
    GameProfile* getProfile() const { return m_profile; }

protected:
    // Creates the profile, sizes the seat to it with `color` and places the profile by `anchor`
    // inside; a tap on it calls `onTap` on the seat. False when the layer did not start.
    bool initWithProfile(const eng::Color4B& color, const eng::Vec2& anchor, eng::SEL_MenuHandler onTap);
    // The player's profile popup over the running scene; `own` adds the own-profile parts.
    void showProfilePopup(bool own) const;
    // The "watching" caption with its loading dots at `at`, or none when not watching.
    void showWatchingCaption(bool watching, const eng::Vec2& anchor, const eng::Vec2& at);
    // Takes a passing effect off the seat after `seconds`.
    static void removeLater(eng::Node* node, float seconds);

    GameProfile* m_profile = nullptr;
    st_PlayerFull* m_player = nullptr;

private:
    static constexpr int kWatchingTag = 3001;
};
