#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/views/TableView.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/SelectBoxDelegate.h"
#include "ui/SelectBoxItem.h"

class LabelUtil;

// A drop-down box of named rows, 400 wide. A tap on the closed box opens the list below it
// (at most 4.6 rows show; longer lists scroll); a tap on a row picks it and closes the list; a
// tap elsewhere closes it without a pick.
class SelectBoxUtil : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr float kWidth = 400;

    static SelectBoxUtil* create(const std::string& boxImage, const std::string& placeholder, float height);
    bool initWithBox(const std::string& boxImage, const std::string& placeholder, float height);
    const char* typeName() const override { return "SelectBoxUtil"; }

    // Replaces the rows and sizes the list; the pick and the box text stay.
    void setData(const std::vector<st_Vendor>& rows);
    // The picked row; a row with id -1 and no name when nothing valid is picked (no pick yet,
    // or the index is past the current rows).
    st_Vendor getSelectData() const;
    // The box gets p, its list p - 1 (the list sees touches first and lets them through).
    void setTouchPriority(int priority);

    // -1 until a row is picked.
    int selectedIndex = -1;
    // Told of picks; set by the owner.
    SelectBoxDelegate* delegate = nullptr;

    bool isListOpen() const { return m_list->isVisible(); }
    LabelUtil* getBoxLabel() const { return m_boxLabel; }
    eng::Scale9Sprite* getList() const { return m_list; }
    eng::TableView* getTable() const { return m_table; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    bool inBox(const eng::Vec2& world) const;
    bool inList(const eng::Vec2& world) const;

    std::vector<st_Vendor> m_rows;
    float m_height = 0;
    eng::Scale9Sprite* m_box = nullptr;   // child
    LabelUtil* m_boxLabel = nullptr;      // child of the box
    eng::Scale9Sprite* m_list = nullptr;  // child
    eng::TableView* m_table = nullptr;    // child of the list
    bool m_touchBeganInList = false;
};
