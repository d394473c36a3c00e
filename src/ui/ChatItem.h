#pragma once

#include "engine/views/TableViewCell.h"

// A cell of the chat grid: touching it sends what it shows.
class ChatItem : public eng::TableViewCell {
public:
    const char* typeName() const override { return "ChatItem"; }
    // Sends the cell's line or emoticon to the table.
    virtual void sendContent() {}
};
