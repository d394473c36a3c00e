#include <gtest/gtest.h>

#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "games/table/frame/TableFrameSupport.h"
#include "games/xocxoc/XD_HistoryItem.h"

namespace {

class XDHistoryItemTest : public table_test::TableTest {};

// The house xoc dia's history row lays a round's values out as the Bau Cua row does, and shows
// a change only 2 s later.
TEST_F(XDHistoryItemTest, LaysOutTheRoundAndShowsAChangeLater) {
    XD_HistoryItem* row = XD_HistoryItem::create(eng::Size(400, 60));
    scene->addChild(row);
    row->setData({3, 0, 9, 5});
    EXPECT_EQ(row->getFaces(), (std::vector<int>{3, 0, 5}));
    const auto pictures = eng::findAllOfType<eng::Sprite>(row);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_FLOAT_EQ(pictures[2]->getPositionX(), 2 * XD_HistoryItem::kFaceStep);
    row->changeData({1});
    advance(1.9f);
    EXPECT_EQ(row->getFaces().size(), 3u);
    advance(0.2f);
    EXPECT_EQ(row->getFaces(), (std::vector<int>{1}));
}

}  // namespace
