#pragma once

class TX_EditBox;

// Told when a bet box opens and when it closes (confirmed or cancelled).
class TX_EditBoxDelegate {
public:
    virtual ~TX_EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(TX_EditBox*) {}
    virtual void editBoxEditingDidEnd(TX_EditBox*) {}
};
