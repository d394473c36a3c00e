/*
 * The in-game variant of the ranking row: it reuses the base row's build and fill steps and
 * overrides only the look and the name colour.
 */
#include "lobby/Q47_RankItemIngame.h"

#include "engine/label/Label.h"

Q47_RankItemIngame* Q47_RankItemIngame::create(const eng::Size& size) {
    return eng::createRef<Q47_RankItemIngame>(size);
}

bool Q47_RankItemIngame::init(const eng::Size& size) {
    return build(size, true);
}

void Q47_RankItemIngame::setData(const st_Rank* rank) {
    if (!rank) return;
    fill(rank);
    // The icon keeps the visibility it has.
    showRankIcon(rank->rank);
    // Ranks are zero-based, so 0 to 2 are the first three places.
    m_name->setColor(rank->rank >= 0 && rank->rank <= 2 ? eng::Color3B(109, 207, 246)
                                                        : eng::Color3B(255, 255, 255));
}
