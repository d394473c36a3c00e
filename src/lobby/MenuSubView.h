#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/views/TableView.h"
#include "lobby/st_MenuSubData.h"

namespace eng {
class Scale9Sprite;
}
class HeaderLayout;

// The settings drop-down under the header's settings button. A tap on a row runs its action and
// closes the list; a tap outside closes it; it takes every touch while open.
class MenuSubView : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr int kTouchPriority = -7200;
    static constexpr float kWidth = 291;
    static constexpr float kRowHeight = 90;

    static MenuSubView* create(HeaderLayout* header);
    bool init() override;
    const char* typeName() const override { return "MenuSubView"; }

    // The rows for a player with or without a session token, by login type (2 social) and
    // whether a game server is connected; `text` resolves a message key.
    static std::vector<st_MenuSubData> rowsFor(bool hasToken, int loginType, bool connected,
                                               const std::function<std::string(const char*)>& text);

    void setData(const std::vector<st_MenuSubData>& rows);
    // The list gets p, its table p - 1.
    void setTouchPriority(int p);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellHighlight(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellUnhighlight(eng::TableView* table, eng::TableViewCell* cell) override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch*) override {}

    const std::vector<st_MenuSubData>& getRows() const { return m_rows; }
    eng::TableView* getTable() const { return m_table; }
    eng::Scale9Sprite* getBackground() const { return m_background; }

private:
    eng::WeakRef<HeaderLayout> m_header;
    eng::Scale9Sprite* m_background = nullptr;
    eng::TableView* m_table = nullptr;
    std::vector<st_MenuSubData> m_rows;
};
