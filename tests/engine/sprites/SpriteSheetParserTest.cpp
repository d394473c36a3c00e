#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/sprites/SpriteSheetParser.h"

using eng::SpriteSheetDef;

namespace {

const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>util/card/baiup2.png</key><dict>
      <key>frame</key><string>{{2,4},{90,122}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{90,122}}</string>
      <key>sourceSize</key><string>{90,122}</string>
    </dict>
    <key>btn/ok.png</key><dict>
      <key>frame</key><string>{{100,4},{40,20}}</string>
      <key>offset</key><string>{-1.5,2}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{3,2},{40,20}}</string>
      <key>sourceSize</key><string>{46,28}</string>
    </dict>
    <key>old/trim.png</key><dict>
      <key>frame</key><string>{{0,200},{10,10}}</string>
      <key>sourceColorRect</key><string>{{6,2},{10,10}}</string>
      <key>sourceSize</key><string>{20,20}</string>
    </dict>
    <key>bad/frame.png</key><dict>
      <key>frame</key><string>{{0,0},{ten,10}}</string>
      <key>sourceSize</key><string>{10,10}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{256,256}</string>
  </dict>
</dict></plist>)";

TEST(SpriteSheetParser, ReadsFormat2FramesWithFoldersRotationAndTrim) {
    SpriteSheetDef sheet;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(eng::parseSpriteSheet(kFormat2, std::strlen(kFormat2), sheet, error, &warnings)) << error;
    EXPECT_EQ(sheet.textureFileName, "sheet.png");
    EXPECT_EQ(sheet.textureSize, eng::Size(256, 256));
    ASSERT_EQ(sheet.frames.size(), 3u);
    EXPECT_EQ(sheet.frames[0].name, "util/card/baiup2.png");
    EXPECT_EQ(sheet.frames[0].rect, eng::Rect(2, 4, 90, 122));
    EXPECT_FALSE(sheet.frames[0].rotated);
    EXPECT_EQ(sheet.frames[1].name, "btn/ok.png");
    EXPECT_TRUE(sheet.frames[1].rotated);
    EXPECT_EQ(sheet.frames[1].offset, eng::Vec2(-1.5f, 2));
    EXPECT_EQ(sheet.frames[1].originalSize, eng::Size(46, 28));
    // Without an offset field the offset follows from the trimmed rectangle.
    EXPECT_EQ(sheet.frames[2].offset, eng::Vec2(1, 3));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "bad/frame.png: frame");
}

TEST(SpriteSheetParser, ReadsFormat3) {
    const std::string xml = R"(<plist><dict><key>frames</key><dict>
      <key>a.png</key><dict>
        <key>textureRect</key><string>{{1,2},{3,4}}</string>
        <key>spriteOffset</key><string>{0,1}</string>
        <key>spriteSourceSize</key><string>{5,6}</string>
        <key>textureRotated</key><true/>
      </dict></dict>
      <key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict></plist>)";
    SpriteSheetDef sheet;
    std::string error;
    ASSERT_TRUE(eng::parseSpriteSheet(xml.data(), xml.size(), sheet, error)) << error;
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_EQ(sheet.frames[0].rect, eng::Rect(1, 2, 3, 4));
    EXPECT_TRUE(sheet.frames[0].rotated);
    EXPECT_EQ(sheet.frames[0].originalSize, eng::Size(5, 6));
}

TEST(SpriteSheetParser, RefusesWhatIsNotASheet) {
    const std::string garbage = "\x0f\x05\x4a\x58\x5e\x1c\x50\x5d\x5a\x52\x18";
    struct Row {
        std::string bytes;
        const char* errorStart;
    } rows[] = {
        {"", "not a property list"},
        {garbage, "not a property list"},
        {"<plist><dict><key>frames</key><dict>", "not a property list"},
        {"<html><body>404</body></html>", "not a property list"},
        {"<plist><dict><key>metadata</key><dict/></dict></plist>", "no \"frames\""},
        {"<plist><dict><key>frames</key><string>x</string></dict></plist>", "no \"frames\""},
        {"<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key><integer>1</integer>"
         "</dict></dict></plist>",
         "unsupported sheet format 1"},
    };
    for (const Row& r : rows) {
        SpriteSheetDef sheet;
        std::string error;
        EXPECT_FALSE(eng::parseSpriteSheet(r.bytes.data(), r.bytes.size(), sheet, error)) << r.bytes;
        EXPECT_EQ(error.rfind(r.errorStart, 0), 0u) << error;
        EXPECT_TRUE(sheet.frames.empty());
    }
}

TEST(SpriteSheetParser, FramesNameTheirPageAndThePagesMustExist) {
    const std::string xml = R"(<plist><dict><key>frames</key><dict>
      <key>first.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>
        <key>sourceSize</key><string>{4,4}</string></dict>
      <key>last.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>
        <key>sourceSize</key><string>{4,4}</string><key>page</key><integer>2</integer></dict>
      <key>beyond.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>
        <key>sourceSize</key><string>{4,4}</string><key>page</key><integer>3</integer></dict>
      <key>text.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>
        <key>sourceSize</key><string>{4,4}</string><key>page</key><string>1</string></dict>
      <key>negative.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>
        <key>sourceSize</key><string>{4,4}</string><key>page</key><integer>-1</integer></dict>
      <key>stray.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>
        <key>sourceSize</key><string>{4,4}</string><key>page</key><integer>1x</integer></dict>
      </dict><key>metadata</key><dict><key>format</key><integer>2</integer>
        <key>textureFileName</key><string>s.png</string>
        <key>pages</key><array><string>s-1.png</string><string>s-2.png</string></array>
      </dict></dict></plist>)";
    SpriteSheetDef sheet;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(eng::parseSpriteSheet(xml.data(), xml.size(), sheet, error, &warnings)) << error;
    EXPECT_EQ(sheet.textureFileName, "s.png");
    EXPECT_EQ(sheet.extraPages, (std::vector<std::string>{"s-1.png", "s-2.png"}));
    ASSERT_EQ(sheet.frames.size(), 2u);
    EXPECT_EQ(sheet.frames[0].page, 0);
    EXPECT_EQ(sheet.frames[1].page, 2);
    EXPECT_EQ(warnings, (std::vector<std::string>{"beyond.png: page 3 not in the sheet", "text.png: page",
                                                  "negative.png: page", "stray.png: page"}));
}

TEST(SpriteSheetParser, RectAndPairTexts) {
    struct Row {
        const char* text;
        bool ok;
        eng::Rect rect;
    } rows[] = {
        {"{{1,2},{3,4}}", true, {1, 2, 3, 4}},
        {"{{ -1.5 , 2 }, { 3 , 4.25 }}", true, {-1.5f, 2, 3, 4.25f}},
        {"{{1,2},{3}}", false, {}},
        {"{{1,2},{3,4,5}}", false, {}},
        {"{{1,2},{3,x}}", false, {}},
        {"{{1,2},{3,nan}}", false, {}},
        {"", false, {}},
    };
    for (const Row& r : rows) {
        eng::Rect out;
        EXPECT_EQ(eng::parsePlistRect(r.text, out), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(out, r.rect) << r.text;
        }
    }
    float a = 0, b = 0;
    EXPECT_TRUE(eng::parsePlistPair("{7,-8}", a, b));
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, -8);
}

}  // namespace
