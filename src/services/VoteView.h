#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class HttpClient;
class HttpResponse;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace eng
class HeaderLayout;

// The event reward popup: gold once for liking the portal's page (social-network players) and
// once for rating the application, and the way to the gift-code popup. The configuration's
// "er" decides which sections show.
class VoteView : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -9000;
    static constexpr int kLikeEvent = 1;
    static constexpr int kVoteEvent = 2;

    static VoteView* create(HeaderLayout* header);
    bool initWithHeader(HeaderLayout* header);
    const char* typeName() const override { return "VoteView"; }

    void show();
    void onLikeBtnClick(eng::Ref* sender);
    void onVoteBtnClick(eng::Ref* sender);
    void onCodeGiftClick(eng::Ref* sender);
    void onClickClose(eng::Ref* sender);
    void onLikeResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onVoteResponse(eng::HttpClient* client, eng::HttpResponse* response);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Marks an event taken or not when the login answer listed it.
    static void updateEventId(int id, bool taken);
    // Which sections a value of "er" shows.
    static bool showsLike(int er) { return er != 3 && er != 4; }
    static bool showsVote(int er) { return er == 1 || er == 3; }
    // A reward amount template filled with the amount of an event; an event without an amount
    // leaves the number out.
    static std::string amountText(const std::string& tmpl, int eventId);

    eng::MenuItemSprite* getLikeButton() const { return m_like; }
    eng::MenuItemSprite* getVoteButton() const { return m_vote; }
    eng::Sprite* getPanel() const { return m_panel; }

private:
    eng::MenuItemSprite* rewardButton(int eventId, const char* image, eng::SEL_MenuHandler handler);
    void onDisableBtn(eng::MenuItemSprite* button);
    void claim(int eventId, eng::SEL_HttpResponse selector);
    void answer(eng::HttpResponse* response, int eventId);
    void reloadBadges();

    eng::WeakRef<HeaderLayout> m_header;
    eng::Sprite* m_panel = nullptr;
    eng::MenuItemSprite* m_like = nullptr;
    eng::MenuItemSprite* m_vote = nullptr;
    bool m_closed = false;
};
