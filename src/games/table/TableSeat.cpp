#include "games/table/TableSeat.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/table/GameProfile.h"
#include "games/table/st_PlayerFull.h"
#include "lobby/ProfileView.h"

using namespace eng;

bool TableSeat::initWithProfile(const Color4B& color, const Vec2& anchor, SEL_MenuHandler onTap) {
    m_profile = GameProfile::create();
    const Size size = m_profile->getContentSize();
    const bool started = initWithColor(color, size.width, size.height);
    m_profile->setAnchorPoint(anchor);
    m_profile->setIgnoreAnchorPointForPosition(false);
    m_profile->setPosition(size.width * anchor.x, size.height * anchor.y);
    m_profile->setViewProfileClick(this, onTap);
    addChild(m_profile, 100);
    return started;
}

void TableSeat::setInfo(st_PlayerFull* record) {
    m_player = record;
    m_profile->setPlayerInfo(record);
    if (record) m_profile->setChip(record->gold, false, 0);
}

void TableSeat::showProfilePopup(bool own) const {
    if (!m_player) return;
    Scene* running = Director::getInstance()->getRunningScene();
    ProfileView* popup = ProfileView::create(true);
    if (!running || !popup) return;
    running->addChild(popup, 1000);
    popup->setData(m_player->displayName, m_player->avatarId, m_player->avatarUrl, m_player->gold,
                   m_player->userId);
    popup->showGameProfile(own);
    popup->showProfile(true, true);
}
