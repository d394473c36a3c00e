#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace eng {
class Menu;
}
class DauDitTableSelect;

// The banker's panel of six options. The banker's tap sends the option; the panel shows an
// option as chosen only when the server's answer calls setSelectChip.
class DauDitBetView : public eng::Node {
public:
    static constexpr int kOptions = 6;

    static DauDitBetView* create();
    bool init() override;
    const char* typeName() const override { return "DauDitBetView"; }

    // Sends 3323 with the option index.
    void doSelectChip(int index);
    void setSelectChip(int index);
    void setTableBong();
    void setEndableSelectBong(bool enabled);
    int getSelected() const { return m_selected; }
    DauDitTableSelect* getItem(int index) const;

private:
    void onItem(eng::Ref* sender);

    eng::Menu* m_menu = nullptr;
    std::array<DauDitTableSelect*, kOptions> m_items{};
    int m_selected = -1;
};
