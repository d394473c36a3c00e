/*
 * Builds one crowded table scene and saves three pictures of it: the seats, the open chat and the
 * jackpot popup. The scene is built up step by step and time is advanced before each save, so a
 * picture depends on everything done before it. Apart from the parsing of the jackpot message
 * nothing is asserted; the pictures are meant to be looked at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TableFrameSupport.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "games/table/GameProfile.h"
#include "games/table/Hu_CmdReceiveTrungHu.h"
#include "games/table/Hu_TrungHuPopup.h"
#include "games/table/TableCommandIds.h"
#include "games/table/TableInfoView.h"
#include "support/ScreenShots.h"
#include "ui/AsyncData.h"
#include "ui/ChatButton.h"
#include "ui/ChatTextSpr.h"
#include "ui/ChatView.h"

using namespace eng;

namespace {

// A table frame with four seats, a running turn timer, a chat bubble, the chat popup and the
// jackpot popup, drawn off-screen to PNGs under the build folder's screens/.
class TableFrameRenderTest : public testsupport::OffscreenTest<table_test::TableTest> {};

TEST_F(TableFrameRenderTest, SeatsChatAndJackpot) {
    Sprite* background = Sprite::create("game/bg_banchoi.jpg");
    background->setPosition(640, 360);
    scene->addChild(background);
    const Vec2 places[] = {Vec2(640, 140), Vec2(1100, 380), Vec2(640, 600), Vec2(180, 380)};
    const char* names[] = {"Lan", "Binh", "Chi", "Dung"};
    GameProfile* seats[4] = {};
    for (int i = 0; i < 4; ++i) {
        seats[i] = GameProfile::create();
        seats[i]->setAnchorPoint(Vec2(0.5f, 0.5f));
        seats[i]->setPosition(places[i]);
        seats[i]->setName(names[i]);
        seats[i]->setAvatar(i);
        // The multiplication is done in 64 bits, giving 1500000 to 6000000, and the delay of 0
        // leaves nothing pending.
        seats[i]->setChip(int64_t{1500000} * (i + 1), false, 0);
        scene->addChild(seats[i]);
    }
    // Dung's picture came from a download: a ring on a square, cut to the round seat.
    std::vector<uint8_t> rgba(96 * 96 * 4);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // Squared distances from the centre avoid a root: the pixel at (48, 20) has d = 784,
            // between 400 and 1156, and so belongs to the ring.
            const int d = (x - 48) * (x - 48) + (y - 48) * (y - 48);
            uint8_t* p = &rgba[static_cast<size_t>(y * 96 + x) * 4];
            const bool ring = d > 20 * 20 && d < 34 * 34;
            const uint8_t colour[4] = {uint8_t(ring ? 250 : 40), uint8_t(ring ? 200 : 90),
                                       uint8_t(ring ? 40 : 200), 255};
            std::copy(colour, colour + 4, p);
        }
    RefPtr<AsyncData> download(new AsyncData());
    download->release();
    download->url = "http://127.0.0.1:9/avatar/dung.png";
    download->texture.reset(Texture2D::createWithPixels(96, 96, rgba.data()));
    // The url has to be requested before the completion call, because a seat ignores a picture it
    // did not ask for last; the request also replaces the built-in avatar 3.
    seats[3]->setAvatar(download->url);
    seats[3]->onLoadAvatarComplete(download.get());
    seats[0]->setRoomOwner(true);
    // The ring starts at 25 percent and gains 5 a second, so after the 4 s below it is drawn at
    // about 45 percent.
    seats[1]->runTimer(15, true, 20);
    seats[2]->showChatText(ChatTextSpr::getChatText("Xin chao ca ban!", 1));
    TableInfoView* bar = TableInfoView::create();
    bar->setValue(int64_t{10000}, 4);
    scene->addChild(bar, 9999);
    bar->receiveMsg(1, "Binh", "Nhanh len nao", 7, true);
    advance(4.0f);
    save("table_frame_seats.png");

    bar->getChatButton()->onChatClick(nullptr);
    advance(0.5f);
    save("table_frame_chat.png");
    // The chat is closed first so that it does not stay open behind the jackpot popup in the last
    // picture.
    bar->getChatButton()->getChatView()->hide(nullptr);

    disptest::Body b(TableCommandIds::kJackpotWon);
    // The count written here has to equal the number of ids appended by the loop, since the name
    // and the amount are read right after the cards.
    b.intv(0).str("").intv(3).intv(12).intv(0).str("NO HU").shortv(5);
    for (int id : {0, 4, 8, 12, 16}) b.intv(id);
    const std::vector<char> body = b.str("Lan").longv(123456789);
    Hu_CmdReceiveTrungHu record(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(record.readData());
    Hu_TrungHuPopup* popup = Hu_TrungHuPopup::create(&record);
    scene->addChild(popup, 10002);
    popup->show();
    // The wait outlasts the popup's entrance, so the panel is drawn at its final scale.
    advance(1.2f);
    save("table_frame_jackpot.png");
}

}  // namespace
