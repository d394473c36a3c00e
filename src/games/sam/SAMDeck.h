#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
}
class GameProfile;
class SAMView;

// The older form of a Sam seat: a seat widget with the player's cards (OwnerSAMDeck) or one card
// back (OpposerSAMDeck). The live table uses the hands instead; nothing opens these.
class SAMDeck : public eng::Layer {
public:
    // An OwnerSAMDeck or an OpposerSAMDeck, remembering the view.
    static SAMDeck* create(SAMView* view, bool own);

    bool init() override;
    const char* typeName() const override { return "SAMDeck"; }

    void setUserInfo(const std::string& name, int64_t money, eng::Sprite* sprite);
    // 0 "Bo luot", 1 "Dang chat", -1 the name again.
    void setStatus(int status);
    int getStatus() const { return m_status; }
    GameProfile* getSeat() const { return m_seat; }
    SAMView* getView() const { return m_view.get(); }

protected:
    GameProfile* m_seat = nullptr;
    eng::WeakRef<SAMView> m_view;
    int m_status = 0;
};
