/*
 * Checks the asynchronous picture loader against a fake HTTP transport, then the mask and square
 * cropping of finished textures. A loader test scripts an answer, asks for a URL, and calls
 * deliver() to run the frames in which answers arrive; each callback is recorded in Seat::got. A
 * picture that is already cached skips this path and is reported inside the ask itself. The caches
 * and the HTTP client are shared singletons, so TearDown empties them to keep one test from
 * answering the next. The crop tests need no network and compare geometry computed from a 120x120
 * mask and a 200x100 picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/sprites/Image.h"
#include "engine/sprites/ImageEncoder.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/widgets/ClippingNode.h"
#include "ui/ImageCropUtil.h"
#include "ui/ImageSync.h"
#include "ui/ImageUrlLoaderUtil.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// The texture cache uses the URL itself as its key, so tests look up and remove the texture by
// this same string.
const std::string kAvatar = "http://127.0.0.1:9/avatar/7.png";

// Encodes an opaque white picture. The size_t cast makes the whole product size_t arithmetic, and
// building the string from an iterator range keeps the zero bytes inside the PNG.
std::string pngBody(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 0xFF);
    std::vector<uint8_t> png = encodePng(w, h, rgba);
    return std::string(png.begin(), png.end());
}

// A screen that shows downloaded pictures.
class Seat : public Ref {
public:
    struct Got {
        std::string tag, url;
        int width = 0, height = 0;
    };
    void onLoaded(AsyncData* record) {
        // A record without a texture is logged as 0x0, so the size checks also show whether a
        // picture came with the callback.
        Texture2D* t = record->texture.get();
        got.push_back({record->tag, record->url, t ? t->getPixelsWide() : 0, t ? t->getPixelsHigh() : 0});
    }
    void ask(const std::string& url, const std::string& tag = "p") {
        ImageSync::getIns()->createAsyncWithUrl(url, 0, this, imageloaded_selector(Seat::onLoaded), tag);
    }
    std::vector<Got> got;
};

// The handle takes its own reference, so release() drops the one from new and leaves the handle as
// sole owner. Registration does not keep the seat alive, which the owner-gone test depends on.
RefPtr<Seat> makeSeat() {
    RefPtr<Seat> seat(new Seat());
    seat->release();
    ImageSync::getIns()->registerDelegate(seat.get());
    return seat;
}

class ImageSyncTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        auto transport = std::make_unique<FakeHttpTransport>();
        // The pointer is taken before the move because the client owns the transport from then on;
        // the tests use it to script answers and count requests.
        http = transport.get();
        HttpClient::getInstance()->setTransport(std::move(transport));
    }
    void TearDown() override {
        ImageSync::destroyInstance();
        ImageUrlLoaderUtil::releaseImgLoaded();
        // A texture left under this key would let the next test be served without a download, and
        // its request counts would be wrong.
        TextureCache::getInstance()->removeTextureForKey(kAvatar);
        HttpClient::destroyInstance();
        ToolkitTest::TearDown();
    }
    // Answers arrive at the next delivery tick.
    void deliver() {
        frame();
        frame();
    }
    FakeHttpTransport* http = nullptr;
};

TEST_F(ImageSyncTest, DownloadReachesTheOwnerAndIsCachedByUrl) {
    http->answer(kAvatar, 200, pngBody(40, 30));
    RefPtr<Seat> seat = makeSeat();
    seat->ask(kAvatar);
    // With cold caches nothing may be called back inside the ask; the answer needs frames to run.
    EXPECT_TRUE(seat->got.empty());
    deliver();
    ASSERT_EQ(seat->got.size(), 1u);
    EXPECT_EQ(seat->got[0].tag, "p");
    EXPECT_EQ(seat->got[0].url, kAvatar);
    EXPECT_EQ(seat->got[0].width, 40);
    EXPECT_EQ(seat->got[0].height, 30);
    EXPECT_EQ(ImageUrlLoaderUtil::getCachedCount(), 1u);
    ASSERT_NE(TextureCache::getInstance()->textureForKey(kAvatar), nullptr);
    EXPECT_EQ(ImageSync::getIns()->getPendingCount(seat.get()), 0u);

    // A second ask is answered from the caches before the call returns, with no download.
    RefPtr<Seat> other = makeSeat();
    other->ask(kAvatar, "q");
    ASSERT_EQ(other->got.size(), 1u);
    EXPECT_EQ(other->got[0].tag, "q");
    EXPECT_EQ(http->requests().size(), 1u);

    ImageUrlLoaderUtil::releaseImgLoaded();
    EXPECT_EQ(ImageUrlLoaderUtil::getCachedCount(), 0u);
}

// Goes to the loader directly instead of through ImageSync. No deliver() stands between the second
// call and its check, so the callback has to run inside that call.
TEST_F(ImageSyncTest, LoaderAnswersFromItsMemoryCacheAtOnce) {
    http->answer(kAvatar, 200, pngBody(8, 8));
    RefPtr<Seat> seat = makeSeat();
    ImageUrlLoaderUtil::createAsyncWithUrl(kAvatar, 1, seat.get(), imageloaded_selector(Seat::onLoaded), "a");
    deliver();
    ASSERT_EQ(seat->got.size(), 1u);
    ImageUrlLoaderUtil::createAsyncWithUrl(kAvatar, 1, seat.get(), imageloaded_selector(Seat::onLoaded), "b");
    ASSERT_EQ(seat->got.size(), 2u);
    EXPECT_EQ(seat->got[1].tag, "b");
    EXPECT_EQ(seat->got[1].width, 8);
    EXPECT_EQ(http->requests().size(), 1u);
}

TEST_F(ImageSyncTest, FailedOrUndecodableDownloadCallsNobodyAndCachesNothing) {
    struct Row {
        const char* name;
        int status;
        std::string body;
        bool fail;
    };
    // The 404 row carries a valid picture, so only the status can reject it. The truncated row
    // keeps 40 bytes: 8 of PNG signature, 25 of header chunk and 7 of the next chunk, so the size
    // is readable but the pixels are missing.
    const std::vector<Row> rows = {
        {"not found", 404, pngBody(4, 4), false},
        {"no answer", 0, "", true},
        {"not a picture", 200, "<html>gateway error</html>", false},
        {"empty body", 200, "", false},
        {"truncated picture", 200, pngBody(16, 16).substr(0, 40), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        http->reset();
        if (row.fail)
            http->failUrl(kAvatar);
        else
            http->answer(kAvatar, row.status, row.body);
        RefPtr<Seat> seat = makeSeat();
        seat->ask(kAvatar);
        deliver();
        EXPECT_TRUE(seat->got.empty());
        EXPECT_EQ(ImageUrlLoaderUtil::getCachedCount(), 0u);
        EXPECT_EQ(TextureCache::getInstance()->textureForKey(kAvatar), nullptr);
        // The request waits until its owner goes.
        EXPECT_EQ(ImageSync::getIns()->getPendingCount(seat.get()), 1u);
        ImageSync::getIns()->unregisterDelegate(seat.get());
        EXPECT_FALSE(ImageSync::getIns()->isRegistered(seat.get()));
    }
}

TEST_F(ImageSyncTest, TwoOwnersOfOneUrlAreServedLowerAddressFirst) {
    http->setHoldAll(true);
    http->answer(kAvatar, 200, pngBody(10, 10));
    RefPtr<Seat> a = makeSeat();
    RefPtr<Seat> b = makeSeat();
    // Heap addresses are not known beforehand, so the two seats are sorted here. The higher one
    // asks first, which makes service in order of asking fail the test.
    Seat* low = a.get() < b.get() ? a.get() : b.get();
    Seat* high = low == a.get() ? b.get() : a.get();
    high->ask(kAvatar);
    low->ask(kAvatar);
    EXPECT_EQ(http->requests().size(), 2u);  // a loader each

    // One released answer serves one waiting owner, even though both wait for the same URL.
    http->release(1);
    deliver();
    EXPECT_EQ(low->got.size(), 1u);
    EXPECT_TRUE(high->got.empty());
    // The second download serves the other; the first image is already cached by then, but the
    // queued request still waited for its own load.
    http->release(1);
    deliver();
    EXPECT_EQ(low->got.size(), 1u);
    EXPECT_EQ(high->got.size(), 1u);
}

TEST_F(ImageSyncTest, OwnerGoneBeforeTheAnswerIsNeverCalled) {
    http->answer(kAvatar, 200, pngBody(6, 6));
    // One unregisters as the contract says; the other is freed without doing so.
    RefPtr<Seat> leaving = makeSeat();
    leaving->ask(kAvatar);
    ImageSync::getIns()->unregisterDelegate(leaving.get());
    {
        // This handle is the only owner, so the seat is freed at the closing brace while its
        // registration and request still stand. Delivery must then skip it without touching the
        // freed object.
        RefPtr<Seat> careless = makeSeat();
        careless->ask(kAvatar);
    }
    RefPtr<Seat> staying = makeSeat();
    staying->ask(kAvatar);
    deliver();
    EXPECT_TRUE(leaving->got.empty());
    // Two downloads reached the router with no live owner left of the first two.
    EXPECT_GE(staying->got.size(), 1u);
}

// The blocking call returns its result directly, so no deliver() is needed. The two null cases
// differ: one answer succeeds but cannot be decoded, the other fails by status.
TEST_F(ImageSyncTest, BlockingDownloadGivesASpriteOrNull) {
    http->answer(kAvatar, 200, pngBody(12, 9));
    http->answer("http://127.0.0.1:9/broken.png", 200, "garbage");
    http->answer("http://127.0.0.1:9/missing.png", 404, "");
    Sprite* sprite = ImageUrlLoaderUtil::createWithUrl(kAvatar, 1);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 9));
    EXPECT_EQ(ImageUrlLoaderUtil::createWithUrl("http://127.0.0.1:9/broken.png", 1), nullptr);
    EXPECT_EQ(ImageUrlLoaderUtil::createWithUrl("http://127.0.0.1:9/missing.png", 1), nullptr);
}

// ---------------------------------------------------------------- cropping

class ImageCropTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RefPtr<Image> mask(new Image());
        mask->release();
        std::vector<uint8_t> px(120 * 120 * 4, 0xFF);
        mask->initWithRawData(px.data(), 120, 120);
        // The crop functions find the mask by this key in the texture cache, so no image file is
        // needed.
        TextureCache::getInstance()->addImage(mask.get(), "test/mask120");
        // No pixels are supplied because the crop tests compare only sizes and positions.
        picture = Texture2D::createWithPixels(200, 100, nullptr);
    }
    void TearDown() override {
        TextureCache::getInstance()->removeTextureForKey("test/mask120");
        ToolkitTest::TearDown();
    }
    RefPtr<Texture2D> picture;
};

TEST_F(ImageCropTest, PictureIsScaledToTheMaskWidthAndCentred) {
    ClippingNode* clip = ImageCropUtil::getCycleSprite(picture.get(), "test/mask120");
    EXPECT_EQ(clip->getContentSize(), Size(120, 120));
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    ASSERT_NE(clip->getStencil(), nullptr);
    EXPECT_EQ(clip->getStencil()->getPosition(), Vec2(60, 60));
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    auto* shown = dynamic_cast<Sprite*>(clip->getChildren()[0]);
    ASSERT_NE(shown, nullptr);
    // The scale is 120 / 200 = 0.6, which makes the height 100 * 0.6 = 60. Centred on (60, 60),
    // the picture spans x from 0 to 120 and y from 30 to 90.
    EXPECT_FLOAT_EQ(shown->getScale(), 0.6f);
    const Rect box = shown->boundingBox();
    EXPECT_NEAR(box.origin.x, 0, 1e-3);
    EXPECT_NEAR(box.origin.y, 30, 1e-3);
    EXPECT_NEAR(box.size.width, 120, 1e-3);
    EXPECT_NEAR(box.size.height, 60, 1e-3);

    // A null texture still gives a clipping node, just without a picture in it, so callers can add
    // the result unconditionally. The cast selects the texture overload.
    EXPECT_EQ(
        ImageCropUtil::getCycleSprite(static_cast<Texture2D*>(nullptr), "test/mask120")->getChildrenCount(),
        0u);
}

TEST_F(ImageCropTest, FrameCropSitsInAHolderAndSquareTakesTheCentre) {
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(picture.get(), Rect(0, 0, 200, 100)),
                                                    "test_avatar_frame");
    // Given a frame name, the function wraps the clipping node in a sprite of the mask's size;
    // given a texture, it returns the clipping node itself.
    Sprite* holder = ImageCropUtil::getCycleSprite("test_avatar_frame", "test/mask120");
    EXPECT_EQ(holder->getContentSize(), Size(120, 120));
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* clip = dynamic_cast<ClippingNode*>(holder->getChildren()[0]);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getChildrenCount(), 1u);

    Sprite* square = ImageCropUtil::getSquareSprite(picture.get());
    // The side is the shorter edge, 100, and the cut starts at (200 - 100) / 2 = 50 across and 0
    // down.
    EXPECT_EQ(square->getTextureRect(), Rect(50, 0, 100, 100));
}

}  // namespace
