/*
 * Serves as both data source and delegate of a MultiRowTableViewUtil that shows either emoticons
 * or preset phrases. The choice made at creation, m_content, decides cell size, cell type and cell
 * count. A touch travels from the table to the cell's sendContent, after which the grid removes
 * itself.
 */
#include "ui/ChatTableView.h"

#include "engine/scene/Director.h"
#include "ui/ChatTextItem.h"
#include "ui/EmoticonItem.h"
#include "ui/MultiRowTableViewUtil.h"

using namespace eng;

ChatTableView* ChatTableView::create(Content content) {
    return createRef<ChatTableView>(content);
}

bool ChatTableView::init(Content content) {
    if (!Layer::init()) return false;
    // Set before the table exists, because the table's questions about size, count and cells are
    // answered from it.
    m_content = content;
    const Size win = Director::getInstance()->getWinSize();
    setContentSize(Size(win.width, kViewHeight));
    m_table = MultiRowTableViewUtil::create(this, Size(win.width, kViewHeight));
    if (!m_table) return false;
    m_table->delegate = this;
    m_table->setVerticalFillOrder(MultiRowTableViewUtil::TOP_DOWN);
    m_table->setPosition(0, 0);
    addChild(m_table);
    m_table->reloadData();
    return true;
}

void ChatTableView::close() {
    removeFromParentAndCleanup(true);
}

Size ChatTableView::cellSizeForTable(MultiRowTableViewUtil*) {
    if (m_content == Content::Emoticons) return Size(EmoticonItem::kWidth, EmoticonItem::kHeight);
    return Size(ChatTextItem::cellWidth(), ChatTextItem::kHeight);
}

TableViewCell* ChatTableView::tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) {
    TableViewCell* reused = table->dequeueCell();
    const int i = static_cast<int>(idx);
    if (m_content == Content::Emoticons) {
        // The cast fails both when there was no cell to reuse and when it is of another type;
        // either way a new cell is made.
        if (auto* cell = dynamic_cast<EmoticonItem*>(reused)) {
            cell->setEmoticon(i);
            return cell;
        }
        return EmoticonItem::create(i);
    }
    // An index past the end of the shared phrase list gives an empty phrase instead of reading
    // outside the vector.
    const std::string text = idx < ChatTextItem::chatSample.size() ? ChatTextItem::chatSample[idx] : "";
    if (auto* cell = dynamic_cast<ChatTextItem*>(reused)) {
        cell->setText(text);
        return cell;
    }
    return ChatTextItem::create(text);
}

unsigned ChatTableView::numberOfCellsInTableView(MultiRowTableViewUtil*) {
    if (m_content == Content::Emoticons) return kEmoticonCount;
    // Read from the shared list at each call, so a rebuilt list shows up when the table is next
    // reloaded.
    return static_cast<unsigned>(ChatTextItem::chatSample.size());
}

void ChatTableView::tableCellTouched(MultiRowTableViewUtil*, TableViewCell* cell) {
    auto* item = dynamic_cast<ChatItem*>(cell);
    if (!item) return;
    // The touched cell goes with the grid: keep it until the send is done.
    RefPtr<ChatTableView> self(this);
    item->sendContent();
    close();
}
