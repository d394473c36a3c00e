#pragma once

#include "engine/scene/Layer.h"
#include "ui/TableViewDataSourceUtil.h"
#include "ui/TableViewDelegateUtil.h"

class MultiRowTableViewUtil;

// A grid version of the chat popup's content: the 20 emoticons or the current game's preset
// phrases (ChatTextItem::chatSample). Touching a cell sends it and closes the grid. Nothing in the
// running client opens it.
class ChatTableView : public eng::Layer, public TableViewDataSourceUtil, public TableViewDelegateUtil {
public:
    enum class Content { Emoticons, Phrases };
    static constexpr int kEmoticonCount = 20;
    static constexpr float kViewHeight = 260;

    static ChatTableView* create(Content content);
    using eng::Layer::init;
    bool init(Content content);
    const char* typeName() const override { return "ChatTableView"; }

    // Takes the grid off the screen.
    void close();
    MultiRowTableViewUtil* getTable() const { return m_table; }

    eng::Size cellSizeForTable(MultiRowTableViewUtil* table) override;
    eng::TableViewCell* tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(MultiRowTableViewUtil* table) override;
    void tableCellTouched(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}

private:
    Content m_content = Content::Emoticons;
    MultiRowTableViewUtil* m_table = nullptr;
};
