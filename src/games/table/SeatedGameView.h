#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/table/WatchedGameView.h"
#include "games/table/st_PlayerFull.h"

// A table view with one seat widget per chair, placed round the table from the own chair, a
// start button for the banker and the table bar. `Controller` is the table's controller, which
// the view creates; `Seat` the seat widget.
template <typename Controller, typename Seat, int Chairs>
class SeatedGameView : public WatchedGameView {
public:
    static constexpr int kChairs = Chairs;

    Controller* getController() const { return static_cast<Controller*>(getBaseController()); }
    // The controller of the table view holding `node`, or null once it is gone: widgets that keep
    // the controller ask through their view before they use it.
    static Controller* liveController(const eng::Node* node, Controller* kept) {
        for (const eng::Node* n = node; n; n = n->getParent())
            if (const auto* view = dynamic_cast<const SeatedGameView*>(n))
                return view->getController() == kept ? kept : nullptr;
        return nullptr;
    }

    void keyBackClicked() override { onQuitButtonClick(nullptr); }
    void onQuitButtonClick(eng::Ref*) {
        if (Controller* c = getController()) c->onQuit();
    }
    // Only the banker starts a hand, between hands and with two seated.
    void updateBtnStart() {
        Controller* c = getController();
        if (c && c->isDealer() && !c->isPlaying() && c->numPlayerSit() >= 2)
            m_startButton->enable();
        else
            m_startButton->disable();
    }
    void setTableInfo(int64_t bet, int table) {
        if (TableInfoView* bar = getTableInfoView()) bar->setValue(bet, table);
    }
    // A chair's place round the table: the own chair is place 0.
    int getChairPos(int chair) const {
        Controller* c = getController();
        const int mine = c ? c->getMyChair() : 0;
        return ((chair - mine) % kChairs + kChairs) % kChairs;
    }
    Seat* getPlayerByChair(int chair) const {
        return Controller::validChair(chair) ? m_seats[static_cast<size_t>(chair)].get() : nullptr;
    }
    StartButton* getStartButton() const { return m_startButton.get(); }

protected:
    static constexpr float kWideAspect = 16.0f / 9.0f;

    explicit SeatedGameView(const char* who) : WatchedGameView(who) {}

    // Keeps `seat` as the chair's seat showing the record's player; its profile takes the chair's
    // chat lines. A seat the chair had is the caller's to take away first.
    void keepSeat(int chair, Seat* seat, st_PlayerFull* record) {
        seat->setInfo(record);
        seat->getProfile()->setName(record->displayName.c_str());
        seat->getProfile()->setAvatar(record->avatarId, record->avatarUrl);
        m_seats[static_cast<size_t>(chair)] = seat;
        setProfile(chair, seat->getProfile());
    }
    // A screen wider than 16:9.
    static bool wideScreen() {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
        return aspect > kWideAspect + 0.001f;
    }
    // The table picture centred on the screen; a wider screen than 16:9 narrows it to 16:9 with
    // side strips behind it.
    eng::Sprite* addTablePicture() {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        const bool wide = wideScreen();
        if (wide) {
            eng::Sprite* sides = eng::Sprite::create("game/bg_banchoi_add.png");
            sides->setPosition(win.width / 2, win.height / 2);
            addChild(sides, -1);
        }
        eng::Sprite* table = eng::Sprite::create("game/bg_banchoi.jpg");
        table->setPosition(win.width / 2, win.height / 2);
        if (wide) table->setScale(kWideAspect / (win.width / win.height));
        addChild(table);
        return table;
    }
    // Puts a seat's anchor point at `at`.
    static void placeSeat(eng::Node* seat, const eng::Vec2& anchor, const eng::Vec2& at) {
        seat->setIgnoreAnchorPointForPosition(false);
        seat->setAnchorPoint(anchor);
        seat->setPosition(at);
    }

    std::array<eng::RefPtr<Seat>, Chairs> m_seats;
    eng::RefPtr<StartButton> m_startButton;
};
