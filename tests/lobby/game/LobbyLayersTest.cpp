/*
 * Checks that the daily gift is drawn above the lobby's news bar and ticker. It pushes the real
 * lobby scene, rebuilds the drawing order by walking the node tree and compares positions in that
 * list, where a later node covers an earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/UserVO.h"
#include "engine/test/SceneDump.h"
#include "lobby/GameListScene.h"
#include "services/thuongngayView.h"
#include "ui/NotifyMessage.h"

using namespace lobbytest;

namespace {

// Nodes in the order the renderer draws them: children below zero, the node, the rest.
void drawOrder(eng::Node* node, std::vector<eng::Node*>& out) {
    const std::vector<eng::Node*> children = node->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by z-order: the first loop stops at the first child at
    // zero or above, and the second carries on from the same index.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) drawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) drawOrder(children[i], out);
}

class LobbyLayersTest : public LobbyTest {};

TEST_F(LobbyLayersTest, TheDailyGiftIsDrawnOverTheNewsBar) {
    // Set before the lobby is built, so that the gift view is there to be found.
    UserVO::setDreceive(false);
    GameListScene* lobby = GameListScene::create();
    ASSERT_NE(lobby, nullptr);
    director()->pushScene(lobby);
    frame();
    const std::vector<thuongngayView*> gifts = eng::findAllOfType<thuongngayView>(lobby);
    const std::vector<eng::Node*> bars = eng::findByDescription(lobby, "bg_tinTuc_2.png");
    ASSERT_EQ(gifts.size(), 1u);
    ASSERT_EQ(bars.size(), 1u);
    std::vector<eng::Node*> order;
    drawOrder(lobby, order);
    const auto at = [&order](eng::Node* n) {
        return std::find(order.begin(), order.end(), n) - order.begin();
    };
    EXPECT_GT(at(gifts[0]), at(bars[0]));
    EXPECT_GT(at(gifts[0]), at(lobby->getTicker()));
}

}  // namespace
