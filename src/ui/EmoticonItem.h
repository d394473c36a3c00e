#pragma once

#include "engine/base/Types.h"
#include "ui/ChatItem.h"

namespace eng {
class Sprite;
}

// One emoticon of the chat grid.
class EmoticonItem : public ChatItem {
public:
    static constexpr float kWidth = 160;
    static constexpr float kHeight = 130;

    static EmoticonItem* create(int id);
    using ChatItem::init;
    bool init(int id);
    const char* typeName() const override { return "EmoticonItem"; }

    // Shows another emoticon (a recycled cell).
    void setEmoticon(int id);
    int getEmoticon() const { return m_id; }
    // Sends 3001 with [id][0].
    void sendContent() override;

private:
    int m_id = 0;
    eng::Sprite* m_image = nullptr;
};
