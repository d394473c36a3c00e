/*
 * Builds a seat around a player's profile and points both at one record. initWithProfile has to
 * run before setInfo, which uses the profile without a check. The popup reads the same record
 * later, so it shows what the record holds at the moment it opens.
 */
#include "games/table/TableSeat.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "games/table/GameProfile.h"
#include "games/table/st_PlayerFull.h"
#include "lobby/ProfileView.h"
#include "ui/OnOffMessage.h"

using namespace eng;

bool TableSeat::initWithProfile(const Color4B& color, const Vec2& anchor, SEL_MenuHandler onTap) {
    // The profile is made before the layer starts, because its content size becomes the seat's
    // size.
    m_profile = GameProfile::create();
    const Size size = m_profile->getContentSize();
    const bool started = initWithColor(color, size.width, size.height);
    m_profile->setAnchorPoint(anchor);
    m_profile->setIgnoreAnchorPointForPosition(false);
    // Shifting by the anchor keeps the profile exactly over the seat: at 100 x 80 with anchor
    // (0.5, 0.5) it goes to (50, 40).
    m_profile->setPosition(size.width * anchor.x, size.height * anchor.y);
    m_profile->setViewProfileClick(this, onTap);
    addChild(m_profile, 100);
    return started;
}

// After a null record showProfilePopup does nothing.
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

void TableSeat::showWatchingCaption(bool watching, const Vec2& anchor, const Vec2& at) {
    // The old caption goes first, so repeated calls never stack two.
    removeChildByTag(kWatchingTag);
    if (!watching) return;
    Sprite* text = Sprite::create("game/text/dangXem.png");
    text->setAnchorPoint(anchor);
    text->setPosition(at);
    addChild(text, 300, kWatchingTag);
    OnOffMessage::getIns()->onMessageWithLoading(text, "statusIcon", Vec2(5, 7), 0);
}

void TableSeat::removeLater(Node* node, float seconds) {
    node->runAction(Sequence::create(DelayTime::create(seconds), RemoveSelf::create(), nullptr));
}
