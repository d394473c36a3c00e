#pragma once

class SelectBoxUtil;

// Told when the player picks a row of a select box.
class SelectBoxDelegate {
public:
    virtual ~SelectBoxDelegate() = default;
    virtual void onSelectItem(SelectBoxUtil* box, int index) = 0;
};
