/*
 * Shows the betting options as a two-column grid of menu items and sends the chosen one to the
 * server. A tap goes through onItem() to doSelectChip(), which only sends the packet; the
 * highlight is changed separately by setSelectChip(). init() fills m_items, and the methods that
 * loop over it rely on that.
 */
#include "games/daudit/DauDitBetView.h"

#include "engine/widgets/Menu.h"
#include "games/daudit/DauDitCmdSChonBong.h"
#include "games/daudit/DauDitTableSelect.h"
#include "ui/SocketSend.h"

using namespace eng;

DauDitBetView* DauDitBetView::create() {
    return createRef<DauDitBetView>();
}

bool DauDitBetView::init() {
    if (!Node::init()) return false;
    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu);
    for (int i = 0; i < kOptions; ++i) {
        DauDitTableSelect* item =
            DauDitTableSelect::create(i, this, static_cast<SEL_MenuHandler>(&DauDitBetView::onItem));
        // Two columns, rows 80 apart: option 0 lands at (-150, 100) and option 3 at (125, 20).
        item->setPosition(static_cast<float>((i % 2 + 1) * 275 - 425),
                          static_cast<float>(100 - (i / 2) * 80));
        item->setScale(0.85f);
        // Items start disabled, until setEndableSelectBong(true) opens the choice.
        item->setEnabled(false);
        m_menu->addChild(item, 0, i);
        m_items[static_cast<size_t>(i)] = item;
    }
    return true;
}

DauDitTableSelect* DauDitBetView::getItem(int index) const {
    return index >= 0 && index < kOptions ? m_items[static_cast<size_t>(index)] : nullptr;
}

void DauDitBetView::onItem(Ref* sender) {
    if (auto* item = dynamic_cast<DauDitTableSelect*>(sender)) doSelectChip(item->getIndex());
}

void DauDitBetView::doSelectChip(int index) {
    if (index < 0 || index >= kOptions) return;
    DauDitCmdSChonBong packet;
    packet.option = index;
    // The option must be set before putData() writes the body.
    packet.putData();
    SocketSend::send(packet);
}

void DauDitBetView::setSelectChip(int index) {
    for (DauDitTableSelect* item : m_items) {
        item->setSelected(false);
        item->setEnabled(false);
    }
    // An index outside the options gives null, so the items just stay cleared and disabled.
    if (DauDitTableSelect* item = getItem(index)) {
        item->setSelected(true);
        m_selected = index;
    }
}

void DauDitBetView::setTableBong() {
    for (DauDitTableSelect* item : m_items) {
        item->setSelected(false);
        item->setEnabled(false);
    }
}

void DauDitBetView::setEndableSelectBong(bool enabled) {
    for (DauDitTableSelect* item : m_items) {
        item->setSelected(enabled);
        item->setEnabled(enabled);
    }
}
