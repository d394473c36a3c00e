/*
 * Checks three small parts on their own: where the dice rest, the invisible send spot of the chat,
 * and two Mini Poker classes that build nothing. The fixture runs an empty scene, to which the
 * dice and chat tests add their node before reading its positions or tapping it. The chat test
 * also records outgoing packets, which lets it prove that nothing was sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "com/security/network/CPacket.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "minigames/minipoker/MP_BetTut.h"
#include "minigames/minipoker/MP_Controller.h"
#include "minigames/taixiu/TX_Chat.h"
#include "minigames/taixiu/TX_Dices.h"
#include "support/ModuleTest.h"
#include "ui/SocketSend.h"

namespace {

class TaiXiuChatAndDice : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        eng::Director::getInstance()->setDesignResolutionSize(1280, 720);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene.get());
        eng::Director::getInstance()->stepFrame(0);
    }
    void TearDown() override {
        // The fixture holds its own reference to the scene and gives it up before the base class
        // tears down.
        scene.reset();
        ModuleTest::TearDown();
    }
    eng::RefPtr<eng::Scene> scene;
};

TEST_F(TaiXiuChatAndDice, EachDieRestsInItsPlaceWithFaceThreeTurned) {
    // dicePos is static, so this check has to come before create(), which fills it.
    EXPECT_TRUE(TX_Dices::dicePos.empty());  // built by the first dice made
    TX_Dices* dices = TX_Dices::create();
    scene->addChild(dices);
    ASSERT_EQ(TX_Dices::dicePos.size(), 3u);
    struct Row {
        int die;
        float x, y, faceThree;
    };
    // Each die has one resting point shared by its six faces, and face 3 alone is turned, by 45 or
    // -45 degrees depending on the die. The table is indexed by face - 1.
    for (const Row& r : {Row{0, 84, 120, 45}, Row{1, 147, 124, -45}, Row{2, 117, 65, 45}}) {
        ASSERT_EQ(TX_Dices::dicePos[r.die].size(), 6u);
        for (int face = 1; face <= 6; ++face) {
            const str_Dices& p = TX_Dices::dicePos[r.die][face - 1];
            EXPECT_EQ(p.pos, eng::Vec2(r.x, r.y)) << r.die << "/" << face;
            EXPECT_EQ(p.rotation, face == 3 ? r.faceThree : 0) << r.die << "/" << face;
        }
    }
    dices->showResult({3, 3, 5}, false);
    ASSERT_EQ(dices->getFaces().size(), 3u);
    // The faces are drawn at the table position moved by (-50, -35), so die 1 lands at (97, 89).
    // It shows a 3 and is turned; die 2 shows a 5 and stays straight.
    EXPECT_EQ(dices->getFaces()[1]->getPosition(), eng::Vec2(147 - 50, 124 - 35));
    EXPECT_EQ(dices->getFaces()[1]->getRotation(), -45);
    EXPECT_EQ(dices->getFaces()[2]->getRotation(), 0);
}

TEST_F(TaiXiuChatAndDice, SendSpotIsInvisibleAndSendsNothing) {
    std::vector<int> sent;
    SocketSend::setRecorder([&](const CPacket& p) { sent.push_back(p.commandId); });
    TX_Chat* chat = TX_Chat::create();
    chat->setPosition(100, 200);
    scene->addChild(chat);
    eng::Director::getInstance()->stepFrame(0);
    eng::Menu* spot = chat->getSendSpot();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->getTouchPriority(), TX_Chat::kSendSpotPriority);
    EXPECT_EQ(spot->getZOrder(), 100);
    ASSERT_EQ(spot->getChildren().size(), 1u);
    auto* button = dynamic_cast<eng::MenuItemSprite*>(spot->getChildren().front());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_EQ(button->getPosition(), eng::Vec2(385, 0));
    // The field is filled before the tap so that there is something to send. Finding the same text
    // afterwards shows that the tap did not clear it either.
    chat->getField()->setText("xin chao");
    const eng::Size size = button->getContentSize();
    // The tap goes to the button's centre in world coordinates and so passes through normal touch
    // handling, where calling the button's callback would not.
    eng::Director::getInstance()->tap(
        button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    eng::Director::getInstance()->stepFrame(0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(chat->getField()->getText(), "xin chao");
    // The recorder holds a reference to the local list, so it must be removed before the test
    // returns.
    SocketSend::setRecorder(nullptr);
}

TEST_F(TaiXiuChatAndDice, MiniPokerLeftoversBuildEmpty) {
    MP_Controller controller;
    (void)controller;
    MP_BetTut* tutorial = MP_BetTut::create();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->getChildren().empty());
}

}  // namespace
