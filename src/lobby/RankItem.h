/*
 * Declares a list row that create builds for a given size and setData then fills from an st_Rank.
 * The avatar takes its own path, since onAvatarLoaded receives picture data separately from the
 * rest of the row.
 */
#pragma once

#include <string>

#include "com/security/model/RankVO.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class AsyncData;

// One row of the ranking dialog: rank icon, avatar, name and gold.
class RankItem : public eng::Node {
public:
    static constexpr int kNameCut = 18;
    static constexpr float kAvatarWidth = 45;

    // Live rows.
    static int instanceCount;

    static RankItem* create(const eng::Size& size);
    RankItem();
    ~RankItem() override;
    using eng::Node::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "RankItem"; }

    void setData(const st_Rank* rank);
    void onAvatarLoaded(AsyncData* image);
    void highLight() {}
    void unHighLight() {}

    const st_Rank& getRank() const { return m_rank; }
    eng::Label* getNameLabel() const { return m_name; }
    eng::Label* getGoldLabel() const { return m_gold; }
    eng::Sprite* getRankIcon() const { return m_icon; }
    eng::Node* getAvatarHolder() const { return m_holder; }

private:
    void showAvatar(eng::Node* picture);

    // The child pointers start as null, so the getters can return null on a row that has not been
    // built.
    eng::Node* m_holder = nullptr;
    eng::Sprite* m_icon = nullptr;
    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
    // Held by value: getRank returns a reference into the row, valid only while the row lives.
    st_Rank m_rank;
};
