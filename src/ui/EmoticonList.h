/*
 * Connects an emoticon picker layer to whoever wants the choice: the layer keeps one delegate,
 * which receives a selected id through onEmoSelected.
 */
#pragma once

#include "engine/scene/Layer.h"

class EmoticonListDelegate {
public:
    virtual ~EmoticonListDelegate() = default;
    virtual void onEmoSelected(int id) = 0;
};

// The 20 emoticons of the table chat, four rows of five.
class EmoticonList : public eng::Layer {
public:
    static EmoticonList* create();
    bool init() override;
    const char* typeName() const override { return "EmoticonList"; }

    // The pointer is borrowed, not retained, so a delegate that goes first must be cleared with
    // null.
    void setDelegate(EmoticonListDelegate* delegate) { m_delegate = delegate; }
    void onSelect(eng::Ref* sender);

private:
    EmoticonListDelegate* m_delegate = nullptr;
};
