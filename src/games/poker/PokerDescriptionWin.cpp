/*
 * Lays out the winning-hand banner from the plan that PokerHandBanner::layout computes. The kind's
 * picture is the parent of every rank glyph, so replacing it clears the previous hand. setCuocWin
 * places the glyphs from left to right, then returns the drawn ranks in the form
 * PokerDeck::higlightPokerHand accepts.
 */
#include "games/poker/PokerDescriptionWin.h"

#include <string>

#include "games/poker/rules/PokerHandBanner.h"

using namespace eng;

namespace {

std::string rankGlyph(int rank) {
    return "game/poker/id/" + std::to_string(rank) + ".png";
}

}  // namespace

PokerDescriptionWin* PokerDescriptionWin::create() {
    auto* banner = new PokerDescriptionWin();
    // The frame's own init runs the sprite's plain init, so the banner picture comes from here.
    if (!banner->initWithFile("game/poker/cuocBai.png")) {
        delete banner;
        return nullptr;
    }
    banner->autorelease();
    return banner;
}

// Needs m_kind to be set already; x and y are in that picture's space.
Sprite* PokerDescriptionWin::glyph(const char* name, float x, float y, bool centred) {
    Sprite* s = Sprite::create(name);
    s->setAnchorPoint(centred ? Vec2(0.5f, 0.5f) : Vec2(0, 0.5f));
    s->setPosition(x, y);
    m_kind->addChild(s);
    return s;
}

std::vector<int> PokerDescriptionWin::setCuocWin(int kind, const std::vector<int>& bestCards,
                                                 const std::vector<int>& boardCards,
                                                 const std::vector<int>& kickerCards) {
    (void)boardCards;
    const PokerHandBanner::Layout layout = PokerHandBanner::layout(kind, bestCards, kickerCards);
    // A hidden layout returns no ranks and leaves the old picture attached but unseen.
    if (layout.hidden) {
        setVisible(false);
        return {};
    }
    if (m_kind) m_kind->removeFromParent();
    m_kind = Sprite::create(layout.image);
    m_kind->setAnchorPoint(Vec2(0, 0.5f));
    addChild(m_kind);
    setVisible(true);
    const Size kindSize = m_kind->getContentSize();
    const float y = kindSize.height / 2;
    const float x0 = kindSize.width + 30;
    if (!layout.grouped) {
        float x = x0;
        for (int rank : layout.first) {
            Sprite* g = glyph(rankGlyph(rank).c_str(), x, y, true);
            x += g->getContentSize().width + 5;
        }
    } else {
        // Cards of the first group overlap, each a quarter of a glyph further right. With width 40
        // and x0 130, three glyphs stand at 130, 140 and 150, and the next group starts at 150 +
        // 10 + 60 = 220.
        float x = x0, last = x0, w = 0;
        for (int rank : layout.first) {
            Sprite* g = glyph(rankGlyph(rank).c_str(), x, y, true);
            w = g->getContentSize().width;
            last = x;
            x += w / 4;
        }
        float next = last + w / 4 + 60;
        // The kicker moves 20 further to make room for the plus sign: in the same example the plus
        // is at 180 and the kicker at 240.
        if (layout.kickerGroup == 2) {
            glyph("game/poker/+.png", next - 40, y, false);
            next += 20;
        }
        // Only these kinds have a second group of equal ranks, so only they overlap it.
        const bool overlap = kind == PokerHandBanner::TWO_PAIRS || kind == PokerHandBanner::FULL_HOUSE;
        x = next;
        last = next;
        for (int rank : layout.second) {
            Sprite* g = glyph(rankGlyph(rank).c_str(), x, y, true);
            w = g->getContentSize().width;
            last = x;
            x += overlap ? w / 4 : w + 5;
        }
        const float afterSecond = last + w / 4 + 30;
        if (layout.kickerGroup == 3) {
            glyph("game/poker/+.png", afterSecond - 15, y, false);
            const float start = afterSecond + 30;
            x = start;
            for (int rank : layout.third) {
                Sprite* g = glyph(rankGlyph(rank).c_str(), x, y, true);
                x += g->getContentSize().width + 5;
            }
            glyph("game/poker/kbaicao.png", start + 30, y, false);
        } else if (layout.kickerGroup == 2) {
            glyph("game/poker/kbaicao.png", afterSecond, y, false);
        }
    }
    const Size banner = getContentSize();
    // The picture is anchored at its left edge; the extra 105 shifts it left to leave room for the
    // glyphs on its right.
    m_kind->setPosition(banner.width / 2 - (kindSize.width / 2 + 105), banner.height / 2);
    return layout.ranks();
}
