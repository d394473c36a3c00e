/*
 * Builds a panel of buttons, one for each ready-made chat phrase of a game, and passes the chosen
 * text to a delegate. phraseKeys gives the message keys, init looks up their texts and lays out
 * the buttons, and onChatSelected maps a press back to its text. The link between them is the
 * button's tag, an index into m_phrases, so that list must keep its order once the buttons exist.
 */
#include "ui/PresetTextList.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/label/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"

using namespace eng;

namespace {

// Numbers run from 0, so a count of 7 yields the suffixes 0 to 6.
void addKeys(std::vector<std::string>& keys, const char* prefix, int count) {
    for (int i = 0; i < count; ++i) keys.push_back(prefix + std::to_string(i));
}

}  // namespace

std::vector<std::string> PresetTextList::phraseKeys(const std::string& game) {
    std::vector<std::string> keys;
    if (game == "BaCay")
        addKeys(keys, "c_m1111_3c_", 7);
    else if (game == "Binh")
        addKeys(keys, "c_m1111_mb_", 4);
    else if (game == "Lieng")
        addKeys(keys, "c_m1111_l_", 7);
    else if (game == "Samloc" || game == "TienLenDL" || game == "TienLenTT")
        addKeys(keys, "c_m1111_tls_", 6);
    else if (game == "XocDia" || game == "XocXoc")
        addKeys(keys, "c_m1111_sd_", 7);
    // Added for every game, so an unknown key still gets these nine; Samloc gets 6 + 9 = 15.
    addKeys(keys, "c_m1111_a_", 9);
    return keys;
}

PresetTextList* PresetTextList::create(const std::string& gameKey) {
    return createRef<PresetTextList>(gameKey);
}

bool PresetTextList::init(const std::string& gameKey) {
    if (!Node::init()) return false;
    constexpr float kWidth = 490, kHeight = 400;
    setContentSize(Size(kWidth, kHeight));
    // Texts are looked up once, here, and the same strings are later sent to the delegate.
    for (const std::string& key : phraseKeys(gameKey))
        m_phrases.push_back(ConfigLoader::getInstance()->CFS(key));

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setTouchPriority(-8020);
    addChild(menu);
    float x = 0;
    int row = 0;
    for (size_t i = 0; i < m_phrases.size(); ++i) {
        Label* label = Label::create(m_phrases[i], "fonts/UTMNeoSansIntel.ttf", 22);
        if (!label) continue;
        // The button grows with its text, leaving 15 points on either side.
        const Size size(label->getContentSize().width + 30, 60);
        MenuItemSprite* button =
            ButtonUtil::createButtonWith9patch("chat/bg_khungchuatextchatsan.png", size.width, size.height,
                                               this, menu_selector(PresetTextList::onChatSelected));
        if (!button) continue;
        button->setCascadeOpacityEnabled(true);
        label->setPosition(size.width / 2, size.height / 2 + 2);
        button->addChild(label);
        // x is the width already used, measured from the right edge. For buttons 200, 200 and 150
        // wide, the second fits (205 + 200 = 405), but the third would reach 560, past 480, and
        // opens a new row.
        if (x + size.width > kWidth - 10) {
            ++row;
            x = 0;
        }
        button->setAnchorPoint(Vec2(1, 0));
        // The anchor is the bottom right corner, so the first button ends at x 490. Rows go down
        // by 65: y is 325, then 260, and 0 for the sixth.
        button->setPosition(kWidth - x, kHeight - (row + 1) * 65 - 10);
        // Uses the phrase index, not a button count, so a phrase skipped above does not shift the
        // later ones.
        button->setTag(static_cast<int>(i));
        menu->addChild(button);
        x += size.width + 5;
    }
    return true;
}

void PresetTextList::onChatSelected(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    // The delegate is a plain pointer that is not retained; its owner must reset it to null before
    // destroying it.
    if (!m_delegate || !node) return;
    const int index = node->getTag();
    if (index < 0 || static_cast<size_t>(index) >= m_phrases.size()) return;
    m_delegate->onChatTextSelected(m_phrases[static_cast<size_t>(index)]);
}
