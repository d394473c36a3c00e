#pragma once

#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

class LabelUtil;

// A frame holding a left-to-right progress bar with its percentage in the centre and an icon
// that runs along it.
class ProcessBarView : public eng::Sprite {
public:
    static ProcessBarView* create();
    bool init() override;
    const char* typeName() const override { return "ProcessBarView"; }

    void setPercentage(float percentage);
    eng::ProgressTimer* getBar() const { return m_bar; }
    LabelUtil* getLabel() const { return m_label; }

private:
    eng::ProgressTimer* m_bar = nullptr;  // child
    LabelUtil* m_label = nullptr;         // child
};
