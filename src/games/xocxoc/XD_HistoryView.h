#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// The result strip on the xoc dia board: one bead per past round, the newest bobbing under a
// marker. It shows the newest kMaxBeads.
class XD_HistoryView : public eng::Node {
public:
    static constexpr size_t kMaxBeads = 12;
    static constexpr float kFirstX = 30;
    static constexpr float kGap = 15;

    static XD_HistoryView* create();
    bool init() override;
    const char* typeName() const override { return "XD_HistoryView"; }

    // A bead of the value; the flag has no effect. Beyond kMaxBeads the oldest goes.
    void pushHistory(int value, bool flag);
    void popHistory();
    // Every bead replaced by the list's, the last one bobbing with the marker.
    void setHistory(const std::vector<int>& values);

    const std::vector<int>& getValues() const { return m_values; }
    const std::vector<eng::Sprite*>& getBeads() const { return m_beads; }

private:
    void layOut();

    std::vector<int> m_values;
    std::vector<eng::Sprite*> m_beads;
};
