#pragma once

#include "engine/views/TableViewCell.h"

namespace eng {
class Scale9Sprite;
class Sprite;
}  // namespace eng
class LabelUtil;
struct st_emaildata;

// One mail row: icon, title and the view mark; read mails show a grey title and a black icon.
class EmailItem : public eng::TableViewCell {
public:
    static constexpr float kWidth = 1023;
    static constexpr float kHeight = 95;

    static EmailItem* create();
    bool init() override;
    const char* typeName() const override { return "EmailItem"; }

    void setData(const st_emaildata& mail);
    void setReadState();
    void setHighlight(bool on);

    LabelUtil* getTitleLabel() const { return m_title; }
    eng::Sprite* getIcon() const { return m_icon; }

private:
    eng::Scale9Sprite* m_background = nullptr;
    eng::Sprite* m_icon = nullptr;
    eng::Sprite* m_view = nullptr;
    LabelUtil* m_title = nullptr;
};
