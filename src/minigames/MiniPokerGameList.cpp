/*
 * Shows the game list's Mini Poker button as a small slot machine and opens the game on a tap.
 * init stacks three columns of four suits behind a clipping stencil and puts a lever on the icon;
 * setEffect then starts endless loops that drop the suits and pull the lever in step. A tap goes
 * to showContent, which opens the window over a live connection or asks the controller for a new
 * one, if the configuration enables the game there.
 */
#include "minigames/MiniPokerGameList.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "minigames/MiniGameController.h"
#include "minigames/MiniGamePlace.h"
#include "minigames/minipoker/MP_GameView.h"

using namespace eng;

namespace {

constexpr float kColumnX[] = {191, 218, 246};
constexpr float kRowY[] = {57, 107, 157, 207};
// The suit pictures by column, bottom row first.
constexpr const char* kSuitPictures[3][4] = {
    {"game/minipoker/ro.png", "game/minipoker/bich.png", "game/minipoker/co.png", "game/minipoker/ro.png"},
    {"game/minipoker/bich.png", "game/minipoker/ro.png", "game/minipoker/co.png", "game/minipoker/bich.png"},
    {"game/minipoker/co.png", "game/minipoker/bich.png", "game/minipoker/ro.png", "game/minipoker/co.png"},
};

// One 3.6 s cycle: wait, fall, wait, jump back.
Action* fall(const Vec2& from, float wait, float toY, float fallTime) {
    const float rest = 3.6f - wait - fallTime;
    std::vector<FiniteTimeAction*> steps = {DelayTime::create(wait),
                                            MoveTo::create(fallTime, Vec2(from.x, toY))};
    // A wait of 2.0 and a fall of 0.5 leave 1.1: a pause of 1.099, then the jump of 0.001. A wait
    // of 2.1 and a fall of 1.5 leave about 0, and the test then keeps a negative delay out.
    if (rest > 0.0005f) steps.push_back(DelayTime::create(rest - 0.001f));
    steps.push_back(MoveTo::create(0.001f, from));
    return RepeatForever::create(Sequence::create(steps));
}

}  // namespace

bool MiniPokerGameList::init() {
    if (!Layer::init()) return false;
    m_icon = Sprite::create("game_list/icon_minipoker_____.png");
    const Size size = m_icon->getContentSize();
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    m_icon->setPosition(size.width / 2, size.height / 2);
    addChild(m_icon);

    Sprite* stencil = Sprite::create("game/minipoker/bg_bai.png");
    stencil->setAnchorPoint(Vec2(0, 0));
    stencil->setPosition(188, 40);
    ClippingNode* clip = ClippingNode::create(stencil);
    // The suits are children of the clipping node, so they show only where the stencil picture
    // covers them while they fall.
    addChild(clip, 2);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 4; ++r) {
            Sprite* suit = Sprite::create(kSuitPictures[c][r]);
            suit->setAnchorPoint(Vec2(0, 0));
            suit->setPosition(kColumnX[c], kRowY[r]);
            clip->addChild(suit);
            // setEffect works out column and row from this order, four suits per column from the
            // bottom up, so the loops must stay nested this way.
            m_suits.push_back(suit);
        }
    }
    m_lever = Sprite::create("game/minipoker/roll.png");
    m_lever->setAnchorPoint(Vec2(0.5f, 0));
    m_lever->setPosition(282, 57);
    m_icon->addChild(m_lever);

    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2 + 470, 10);
    return true;
}

void MiniPokerGameList::addToParent(Node* node) {
    moveOnto(node, kZOrder);
}

void MiniPokerGameList::setEffect() {
    for (size_t i = 0; i < m_suits.size(); ++i) {
        Sprite* suit = m_suits[i];
        // Index 6, for example, is column 1, row 2: the suit that init placed at (218, 157).
        const size_t column = i / 4, row = i % 4;
        const Vec2 from = suit->getPosition();
        // The middle column starts 0.1 s later and falls 0.1 s shorter.
        const bool middle = column == 1;
        const float wait = middle ? 2.1f : 2.0f;
        // Rows 0 to 2 fall 50, 100 and 150 units, and row 3 falls 150, from 207 to 57. Each thus
        // moves at 100 units a second and a column falls as one strip.
        const float fallTime = row == 0 ? 0.5f : row == 1 ? 1.0f : 1.5f;
        // The top suit stops at 57, where the bottom one starts, and in each column these two
        // share a picture, so the jump back leaves the same suit in that place.
        const float toY = row == 3 ? 57 : 7;
        suit->stopAllActions();
        suit->runAction(fall(from, wait, toY, fallTime));
    }
    m_lever->stopAllActions();
    m_lever->setPosition(282, 57);
    // The steps add up to 1.95 + 0.05 + 0.1 + 0.05 + 1.45 = 3.6 s, matching the suits' cycle. The
    // lever is down at 2.0 s, just as the outer columns begin to fall.
    m_lever->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.95f), MoveTo::create(0.05f, Vec2(282, 17)), FlipY::create(true),
                         DelayTime::create(0.1f), MoveTo::create(0.05f, Vec2(282, 57)), FlipY::create(false),
                         DelayTime::create(1.45f))));
}

bool MiniPokerGameList::onTouchBegan(Touch* touch) {
    if (!touchHits(touch)) return false;
    // Stops actions on the layer itself; the suits and the lever run their own and keep moving.
    stopAllActions();
    m_icon->setOpacity(kDimmed);
    return true;
}

void MiniPokerGameList::onTouchEnded(Touch* touch) {
    if (!isTap(touch)) return;
    showContent();
    m_icon->setOpacity(255);
}

void MiniPokerGameList::showContent() {
    ScreenPort* services = ScreenPort::get();
    SocketEV* socket = SocketEV::getInstance();
    ConfigLoader* config = ConfigLoader::getInstance();
    if (socket->isConnecting()) {
        if (!config->isGameEnabled("Minipoker", socket->getGameId())) {
            services->showMessageTip(MiniGamePlace::disabledText("Minipoker"));
            return;
        }
        if (MP_GameView* view = MP_GameView::create())
            if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(view, 100);
        return;
    }
    // Without a connection there is no current game to ask about, so the lobby's "GameList" place
    // decides.
    if (config->isGameEnabled("Minipoker", "GameList"))
        onConnectServer();
    else
        services->showMessageTip(MiniGamePlace::disabledText("Minipoker"));
}

void MiniPokerGameList::onConnectServer() {
    MiniGameController::getInstance()->connectToServer("Minipoker");
}
