#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "LobbyPages.h"
#include "com/security/model/UserVO.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/widgets/ClippingNode.h"
#include "lobby/HeaderLayout.h"
#include "lobby/ProfileView.h"
#include "ui/LabelUtil.h"

namespace lobbytest {
namespace {

// A small real PNG, as the image loader wants a body it can decode.
std::string tinyPng() {
    const std::vector<char> png = devportal::LobbyPages::makePng(8, 8);
    return std::string(png.begin(), png.end());
}

class ProfileViewTest : public LobbyTest {
protected:
    ProfileView* open(const std::string& url, int userId, int64_t gold) {
        ProfileView* card = ProfileView::create(true);
        scene->addChild(card, 1000);
        card->setData("Nguyễn Thị Phương Thảo", 2, url, gold, userId);
        card->showGameProfile(userId == UserVO::userId);
        card->showProfile(true, false);
        return card;
    }
    static bool hasPicture(ProfileView* card) {
        return dynamic_cast<eng::ClippingNode*>(card->getAvatar()) != nullptr;
    }
};

// Own card: id and safe gold; another player's: "***" for both. A debt keeps its sign.
TEST_F(ProfileViewTest, OwnAndOtherCards) {
    UserVO::userId = 1001;
    UserVO::kgold = 2500000;
    struct Case {
        int userId;
        int64_t gold;
        std::string id, safe, goldText;
    } cases[] = {
        {1001, 5000000000, "1001", "2.500.000", "5.000.000.000"},
        {1002, -1500, "***", "***", "-1.500"},
    };
    for (const Case& c : cases) {
        ProfileView* card = open("", c.userId, c.gold);
        EXPECT_EQ(card->getIdValue()->getString(), c.id);
        EXPECT_EQ(card->getSafeValue()->getString(), c.safe);
        EXPECT_EQ(card->getGoldValue()->getString(), c.goldText);
        EXPECT_EQ(card->getNameLabel()->getString(), "Nguyễn Thị Phư...");
        EXPECT_TRUE(card->getPanel()->isVisible());
        card->closeClick(nullptr);
        frame();
    }
}

// A card closed before its avatar arrives takes nothing; a card still open gets its own avatar
// even though another card closed meanwhile.
TEST_F(ProfileViewTest, AvatarGoesOnlyToTheCardThatIsStillOpen) {
    http->setHoldAll(true);
    http->answer("http://img/one.png", 200, tinyPng());
    http->answer("http://img/two.png", 200, tinyPng());
    ProfileView* gone = open("http://img/one.png", 5, 1);
    ProfileView* stays = open("http://img/two.png", 6, 1);
    eng::RefPtr<ProfileView> watch(gone);
    gone->closeClick(nullptr);
    frame();
    EXPECT_FALSE(ImageSync::getIns()->isRegistered(gone));
    EXPECT_EQ(gone->getParent(), nullptr);
    watch.reset();
    frame();
    EXPECT_EQ(http->release(), 2u);
    frames(4);
    EXPECT_TRUE(hasPicture(stays));
    EXPECT_EQ(stays->getAvatar()->getPosition(), eng::Vec2(140, 140));
}

// The header opens the card for the player with the bar's values.
TEST_F(ProfileViewTest, HeaderOpensTheOwnCard) {
    UserVO::userId = 7;
    UserVO::name = "Me";
    UserVO::gold = 42;
    HeaderLayout* bar = HeaderLayout::create();
    scene->addChild(bar);
    bar->onProfile(nullptr);
    auto cards = eng::findAllOfType<ProfileView>(scene.get());
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->getNameLabel()->getString(), "Me");
    EXPECT_EQ(cards[0]->getGoldValue()->getString(), "42");
    EXPECT_EQ(cards[0]->getTouchPriority(), ProfileView::kTouchPriority);
    // A tap outside the panel closes it.
    director()->tap(eng::Vec2(5, 5));
    frame();
    EXPECT_TRUE(eng::findAllOfType<ProfileView>(scene.get()).empty());
}

}  // namespace
}  // namespace lobbytest
