#pragma once

#include <cstdint>
#include <string>

#include "com/security/model/PaymentVO.h"
#include "engine/views/TableViewCell.h"

class LabelUtil;

// A row of a select box is an st_Vendor: a vendor or telco the server offers, a prize, an amount.

// A select-box row: the name centred over a separator line.
class SelectBoxItem : public eng::TableViewCell {
public:
    static SelectBoxItem* create(const eng::Size& size);
    bool initWithSize(const eng::Size& size);
    const char* typeName() const override { return "SelectBoxItem"; }

    void setData(const st_Vendor& row);
    const st_Vendor& getData() const { return m_row; }
    LabelUtil* getLabel() const { return m_label; }

private:
    st_Vendor m_row;
    LabelUtil* m_label = nullptr;  // child
};
