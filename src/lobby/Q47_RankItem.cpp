/*
 * Builds and fills one ranking row. The build step creates the backgrounds, labels and icon once,
 * and each later call with a record only changes their text, frame and visibility, so a row can be
 * reused for another player. The in-game row shares the building, filling and icon steps and
 * differs in the flag it passes and in how it colours names.
 */
#include "lobby/Q47_RankItem.h"

#include "com/security/model/TextFormat.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "ui/StringUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
}  // namespace

Q47_RankItem* Q47_RankItem::create(const eng::Size& size) {
    return eng::createRef<Q47_RankItem>(size);
}

bool Q47_RankItem::init(const eng::Size& size) {
    return build(size, false);
}

bool Q47_RankItem::build(const eng::Size& size, bool inGame) {
    if (!eng::TableViewCell::init()) return false;
    setContentSize(size);
    m_rec1 = eng::Sprite::create("lobby/rec1.png");
    m_rec2 = eng::Sprite::create("lobby/rec2.png");
    for (eng::Sprite* rec : {m_rec1, m_rec2}) {
        rec->setAnchorPoint(Vec2(0, 0));
        rec->setPosition(0, 0);
        // Fully transparent here, so the odd and even switch in fill has no visible effect in the
        // lobby list.
        if (!inGame) rec->setOpacity(0);
        addChild(rec);
    }
    const float bgHeight = m_rec1->getContentSize().height;
    m_name = eng::Label::create("", kFont, 19);
    m_name->setAnchorPoint(Vec2(0, 0.5f));
    m_name->setPosition(70, bgHeight / 2 + 20);
    addChild(m_name, 2);
    eng::Sprite* chip = eng::Sprite::create("lobby/chip.png");
    chip->setScale(0.6f);
    chip->setAnchorPoint(Vec2(0, 0.5f));
    chip->setPosition(70, 20);
    addChild(chip, 2);
    m_gold = eng::Label::create("0", kFont, 19);
    m_gold->setColor(Color3B(255, 219, 0));
    m_gold->setAnchorPoint(Vec2(0, 0.5f));
    m_gold->setPosition(100, 20);
    addChild(m_gold, 2);
    m_icon = eng::Sprite::create("lobby/icon_1.png");
    m_icon->setPosition(30, bgHeight / 2);
    addChild(m_icon, 2);
    if (!inGame) {
        eng::Sprite* line = eng::Sprite::create("chat/linechat.png");
        line->setPosition(160, 0);
        addChild(line);
    }
    return true;
}

bool Q47_RankItem::showRankIcon(int rank) {
    // Ranks count from 0 while the frames count from 1: rank 0 looks up lobby/icon_1.png.
    const std::string frame = TextFormat::fill("lobby/icon_%d.png", {rank + 1});
    if (!eng::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) {
        m_icon->setVisible(false);
        return false;
    }
    m_icon->setDisplayFrame(frame);
    return true;
}

void Q47_RankItem::fill(const st_Rank* rank) {
    m_name->setString(StringUtil::cutString(rank->name, kNameCut));
    m_gold->setString(StringUtil::formatMoneyNumber(rank->gold));
    // Exactly one background is visible: rank 0 shows m_rec2, rank 1 shows m_rec1.
    const bool odd = rank->rank % 2 != 0;
    m_rec1->setVisible(odd);
    m_rec2->setVisible(!odd);
}

void Q47_RankItem::setData(const st_Rank* rank) {
    if (!rank) return;
    fill(rank);
    // A reused row may have had its icon hidden by an earlier rank, so finding a frame must also
    // turn it on again.
    if (showRankIcon(rank->rank)) m_icon->setVisible(true);
    m_name->setColor(Color3B(109, 207, 246));
}
