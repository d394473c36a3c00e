#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/views/TableViewCell.h"

// One row of the history panel: the dice faces of one round as small pictures, centred.
class BC_HistoryItem : public eng::TableViewCell {
public:
    static constexpr float kFaceStep = 65;

    static BC_HistoryItem* create(const eng::Size& size);
    using eng::TableViewCell::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "BC_HistoryItem"; }

    void setData(const std::vector<int>& faces);
    // Shows the faces 2 s later.
    void changeData(const std::vector<int>& faces);
    void updateData(float dt);

    const std::vector<int>& getFaces() const { return m_faces; }

private:
    std::vector<int> m_faces;
    std::vector<int> m_pending;
};
