/*
 * Lets the player build a bet amount with either of two menus laid over the same area, of which
 * one is shown at a time. Each button carries its index as a tag; the handlers pass that tag to
 * pressChip or pressKey, which work out the next amount. Both end in apply, the one place where a
 * new amount is checked, stored in m_value and sent on to the edit box.
 */
#include "minigames/taixiu/TX_KeyBoard.h"

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "games/poker/PokerData.h"
#include "minigames/taixiu/TX_EditBox.h"
#include "ui/MessageTipUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

const int64_t TX_KeyBoard::kChipValues[kChips] = {1000,   5000,   10000,   50000,
                                                  100000, 500000, 1000000, 10000000};

namespace {

constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";

// Height correction on screens wider than 16:9.
float wideShift() {
    const Size size = Director::getInstance()->getWinSize();
    if (size.height <= 0) return 0;
    // On a 20:9 screen r is 1.778 / 2.222 = 0.8, which lifts the rows by 0.2 * 720 = 144. At 16:9
    // or narrower r is not below 1 and nothing moves.
    const float r = (16.0f / 9.0f) / (size.width / size.height);
    return r < 1 ? (1 - r) * 720 : 0;
}

}  // namespace

TX_KeyBoard* TX_KeyBoard::create(TX_EditBox* box) {
    return createRef<TX_KeyBoard>(box);
}

bool TX_KeyBoard::init(TX_EditBox* box) {
    if (!Node::init()) return false;
    m_box = box;
    const Size win = Director::getInstance()->getWinSize();
    m_chipsMenu = Menu::create();
    m_chipsMenu->setPosition(0, 0);
    addChild(m_chipsMenu);
    for (int i = 0; i < kChips; ++i) {
        Sprite* normal = Sprite::create("game/taixiu/khung-cuoc.png");
        Sprite* pressed = Sprite::create("game/taixiu/khung-cuoc.png");
        pressed->setColor(Color3B(166, 166, 166));
        MenuItemSprite* item = MenuItemSprite::create(
            normal, pressed, this, static_cast<SEL_MenuHandler>(&TX_KeyBoard::onBetItemSelected));
        // The tag is the index into kChipValues, so the text on the chip and the amount it adds
        // come from the same entry.
        item->setTag(i);
        Label* value = Label::create(StringUtil::formatMoneyNumber(kChipValues[i]), kFont, 30);
        value->setColor(Color3B(255, 255, 255));
        value->setPosition(90, item->getContentSize().height / 2 + 6);
        item->addChild(value);
        // Three chips to a row: chip 4 lands in the middle column of the second row, and the last
        // row holds only chips 6 and 7.
        item->setPosition(static_cast<float>(i % 3 + 1) * 220 - 95 + (win.width - 570) / 2 - 15, rowY(i / 3));
        m_chipsMenu->addChild(item);
        m_chips.push_back(item);
    }
    m_padMenu = Menu::create();
    m_padMenu->setPosition(0, 0);
    addChild(m_padMenu);
    for (int i = 0; i < kKeys; ++i) {
        Scale9Sprite* normal = Scale9Sprite::createWithSpriteFrameName("game/taixiu/bg_nummbercuocnhanh.png");
        Scale9Sprite* pressed =
            Scale9Sprite::createWithSpriteFrameName("game/taixiu/bg_nummbercuocnhanh.png");
        pressed->setOpacity(150);
        MenuItemSprite* key = MenuItemSprite::create(
            normal, pressed, this, static_cast<SEL_MenuHandler>(&TX_KeyBoard::onNumberItemClicked));
        key->setTag(i);
        const Size ks = key->getContentSize();
        if (i == kDeleteKey) {
            Sprite* del = Sprite::create("game/taixiu/icon_del.png");
            del->setPosition(ks.width / 2, ks.height / 2 + 2);
            key->addChild(del);
        } else {
            // The captions must agree with keyValue: tags 0 to 8 are the digits 1 to 9, tag 9 is 0
            // and tag 10 is 000.
            const std::string text = i < 9 ? std::to_string(i + 1) : (i == 9 ? "0" : "000");
            Label* label = Label::create(text, kFont, 30);
            label->setColor(Color3B(0, 0, 0));
            label->setPosition(ks.width / 2, ks.height / 2 + 2);
            key->addChild(label);
        }
        key->setPosition(static_cast<float>(i % 4 + 1) * 162.5f - 81.25f + (win.width - 650) / 2 + 47,
                         rowY(i / 4));
        m_padMenu->addChild(key);
        m_keys.push_back(key);
    }
    // Has to come after both menus are built, since it switches both of them.
    setKeyBoardNumber(true);
    return true;
}

float TX_KeyBoard::rowY(int row) {
    const Size win = Director::getInstance()->getWinSize();
    // Chips and keys share these heights. On a 1280 x 720 screen the three rows lie at 220, 150
    // and 80.
    return -70.0f * static_cast<float>(row) + win.height / 2 - 140 + wideShift();
}

void TX_KeyBoard::setKeyBoardNumber(bool pad) {
    m_value = 0;
    m_pad = pad;
    // Visibility and enabling change together, so the menu that is hidden is also disabled.
    m_chipsMenu->setVisible(!pad);
    m_chipsMenu->setEnabled(!pad);
    m_padMenu->setVisible(pad);
    m_padMenu->setEnabled(pad);
}

void TX_KeyBoard::setTouchPriority(int priority) {
    m_chipsMenu->setTouchPriority(priority);
    m_padMenu->setTouchPriority(priority);
}

int64_t TX_KeyBoard::availableGold() {
    // Chips on an open Poker table are not gold to bet.
    return UserVO::getGold() - PokerData::pokerGold;
}

// Works like typing at the right end of the number. From 12, tag 4 gives 125, tag 9 gives 120, the
// thousand key 12000 and the delete key 1; deleting a lone digit gives 0. An unknown tag leaves
// the value as it is.
int64_t TX_KeyBoard::keyValue(int64_t value, int tag) {
    if (tag >= 0 && tag <= 8) return value * 10 + (tag + 1);
    if (tag == 9) return value * 10;
    if (tag == kThousandKey) return value * 1000;
    if (tag == kDeleteKey) return value / 10;
    return value;
}

// The range is tested before the gold, so an amount that breaks both limits is dropped without a
// toast.
void TX_KeyBoard::apply(int64_t next) {
    // The box and the bet on the wire hold an int: an amount past it is ignored, as a key past
    // the pad's limit is, so what the box shows is always what can be sent.
    if (next < 0 || next > kFieldMax) return;
    if (next > availableGold()) {
        // Over the gold: the toast, and the amount stays what it was.
        MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS("t_m2"));
        return;
    }
    m_value = next;
    // The cast loses nothing, because the first check has kept the amount within 32 bits.
    if (m_box) m_box->updateValue(static_cast<int32_t>(m_value));
}

void TX_KeyBoard::pressChip(int index) {
    if (index < 0 || index >= kChips) return;
    // Chips add to the amount: 5000 and then 10000 make 15000. They are bound by kFieldMax and the
    // gold, not by kMaxAmount.
    apply(m_value + kChipValues[index]);
}

void TX_KeyBoard::pressKey(int tag) {
    const int64_t next = keyValue(m_value, tag);
    // A key that would pass the pad's limit does nothing: at 200000000 a further 0 would make
    // 2000000000, so the amount stays. Exactly 1000000000 still goes on to apply.
    if (next > kMaxAmount) return;
    apply(next);
}

void TX_KeyBoard::onBetItemSelected(Ref* item) {
    if (auto* node = dynamic_cast<Node*>(item)) pressChip(node->getTag());
}

void TX_KeyBoard::onNumberItemClicked(Ref* key) {
    if (auto* node = dynamic_cast<Node*>(key)) pressKey(node->getTag());
}

MenuItemSprite* TX_KeyBoard::getChip(int index) const {
    // The range check comes before the cast to size_t, which would turn a negative index into a
    // huge one.
    return index >= 0 && index < kChips ? m_chips[static_cast<size_t>(index)] : nullptr;
}

MenuItemSprite* TX_KeyBoard::getKey(int tag) const {
    return tag >= 0 && tag < kKeys ? m_keys[static_cast<size_t>(tag)] : nullptr;
}
