/*
 * Checks the text form of the scene tree and the queries that search it, using labels, a sprite
 * with a running action and a touch layer. The fixture prepares shared engine state, namely label
 * metrics and a cached sprite frame, before it starts a scene, and undoes both afterwards. The
 * test builds one small tree, compares parts of its dump lines, then looks up the same nodes by
 * text, description and type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/test/SceneDump.h"

namespace eng {
namespace testing {
namespace {

class SceneDumpTest : public DirectorTest {
protected:
    // The base class purges the director first. The metrics and the sprite frame must be in place
    // before the test creates labels and sprites that depend on them.
    void SetUp() override {
        DirectorTest::SetUp();
        Label::setDeterministicMetrics(true);
        // A 4 x 4 texture with four bytes per pixel, 64 bytes in total.
        const std::vector<uint8_t> white(4 * 4 * 4, 255);
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create(Texture2D::createWithPixels(4, 4, white.data()), Rect(0, 0, 4, 4)),
            "util/dump/tile.png");
        scene = Scene::create();
        director()->runWithScene(scene);
        frame();
    }
    // The frame cache and the label metrics are shared by the whole process, so they are restored
    // here to keep them from affecting later tests.
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrameByName("util/dump/tile.png");
        Label::setDeterministicMetrics(false);
        DirectorTest::TearDown();
    }
    Label* label(const std::string& text, int tag) {
        Label* l = Label::create(text, "fonts/UTMNeoSansIntel.ttf", 20);
        l->setTag(tag);
        return l;
    }
    Scene* scene = nullptr;
};

TEST_F(SceneDumpTest, LinesShowTextFrameActionsAndPriorityAndTextQueriesMatchWholeTexts) {
    Node* panel = Node::create();
    panel->setTag(2);
    panel->addChild(label("Đăng nhập", 5));
    panel->addChild(label("Đăng nhập lại", 6));
    Sprite* tile = Sprite::create("util/dump/tile.png");
    tile->setTag(9);
    tile->runAction(MoveBy::create(1, Vec2(10, 0)));
    panel->addChild(tile);
    // A null log is allowed here: the layer checks the pointer before writing.
    TouchLogLayer* layer = TouchLogLayer::create(nullptr, "cover", -100000);
    scene->addChild(panel);
    scene->addChild(layer);

    const std::vector<std::string> lines = dumpLines(scene);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines, dumpLines(scene)) << "stable between two dumps";
    // rfind() with start position 0 can match only at the beginning, so this is a prefix check
    // that includes the indent.
    EXPECT_EQ(lines[2].rfind("    Label tag=5 z=0 ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(" text=\"Đăng nhập\""), std::string::npos) << lines[2];
    EXPECT_NE(lines[4].find("actions=1 frame=\"util/dump/tile.png\""), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("priority=-100000"), std::string::npos) << lines[5];

    // The text must match as a whole: the longer label is not found by the shorter text, and
    // "Đăng" alone finds neither.
    const struct Row {
        const char* text;
        std::vector<Node*> found;
    } rows[] = {
        {"Đăng nhập", {findByTagPath(scene, "2/5")}},
        {"Đăng nhập lại", {findByTagPath(scene, "2/6")}},
        {"Đăng", {}},
        {"", {}},
    };
    for (const Row& row : rows) EXPECT_EQ(findByText(scene, row.text), row.found) << row.text;
    // Unlike the text query, this one accepts a part of the description, so both labels match.
    EXPECT_EQ(findByDescription(scene, "Đăng").size(), 2u);
    EXPECT_EQ(findAllOfType<Label>(scene).size(), 2u);
    EXPECT_EQ(findByTypeName(scene, "Sprite"), (std::vector<Node*>{tile}));
}

}  // namespace
}  // namespace testing
}  // namespace eng
