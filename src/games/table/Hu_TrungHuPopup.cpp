/*
 * Turns a decoded jackpot record into a panel that takes itself off the scene when dismissed. init
 * lays out the labels, the close button and the card row in the panel's own coordinates and then
 * scales the panel as a whole, so the children need no layout of their own for wide screens. show
 * starts its entrance from the scale init stored, so it has to follow a successful create. The
 * record is read only during init and no pointer to it is kept.
 */
#include "games/table/Hu_TrungHuPopup.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TextFormat.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "games/table/Hu_CmdReceiveTrungHu.h"
#include "ui/ButtonUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

// The suit words are indexed by getType and the rank words by getNum. Both become parts of picture
// file names, so changing a spelling or the order changes which file a card loads.
const char* const Hu_TrungHuPopup::suitWords[4] = {"spade", "club", "heart", "diamon"};
const char* const Hu_TrungHuPopup::rankWords[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                                    "8", "9", "10", "J", "Q", "K"};

namespace {

const char* const kBold = "fonts/UTMNeoSansIntelBold.ttf";
const char* const kFaceDown = "util/card/baiup2.png";

Label* popupLabel(const std::string& text, float size, const Color3B& colour, TextHAlignment align,
                  const Vec2& anchor, const Vec2& at) {
    Label* label = Label::create(text, kBold, size, Size(), align);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

// The low two bits are the suit and the bits above them the rank: id 51 is 12 * 4 + 3, the king of
// diamonds.
int Hu_TrungHuPopup::getType(int id) {
    return id < 0 ? -1 : (id & 3);
}

int Hu_TrungHuPopup::getNum(int id) {
    return id < 0 ? -1 : (id >> 2);
}

// Id 6 has suit 2 and rank 1, which gives util/card/Cards_heart_2.png. The range test comes first
// because it keeps both table lookups inside their arrays.
std::string Hu_TrungHuPopup::getPathCard(int id) {
    if (id < 0 || id > 51) return kFaceDown;
    return std::string("util/card/Cards_") + suitWords[getType(id)] + "_" + rankWords[getNum(id)] + ".png";
}

Hu_TrungHuPopup* Hu_TrungHuPopup::create(const Hu_CmdReceiveTrungHu* record) {
    return createRef<Hu_TrungHuPopup>(record);
}

bool Hu_TrungHuPopup::init(const Hu_CmdReceiveTrungHu* record) {
    const Size win = Director::getInstance()->getWinSize();
    // A null record is turned away here, before any of its fields is used.
    if (!record || !LayerColor::initWithColor(Color4B(0, 0, 0, 125), win.width, win.height)) return false;
    setPosition(0, 0);
    setTouchEnabled(true);

    const float W = kPanelWidth, H = kPanelHeight, mid = W / 2;
    m_panel = Scale9Sprite::create("bg_changepass.png");
    m_panel->setPreferredSize(Size(W, H));
    m_panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_panel->setPosition(win.width / 2, win.height / 2 - 15);
    addChild(m_panel);

    const Color3B white(255, 255, 255), yellow(255, 255, 0);
    m_headline =
        popupLabel(record->headline, 40, white, TextHAlignment::CENTER, Vec2(0.5f, 1), Vec2(mid, H - 9));
    m_panel->addChild(m_headline);
    m_secondLine =
        popupLabel(record->secondLine, 40, yellow, TextHAlignment::CENTER, Vec2(0.5f, 1), Vec2(mid, H - 105));
    m_panel->addChild(m_secondLine);

    ConfigLoader* texts = ConfigLoader::getInstance();
    // The caption is anchored at its right edge and the amount at its left, so one x serves both.
    // Moving that x left by half the amount's width makes room for the number: an amount 200 wide
    // shifts it from mid + 215 to mid + 115. The amount is created without a place because its
    // width must be known first.
    m_amountCaption =
        popupLabel(texts->CFS("x_m4"), 35, white, TextHAlignment::LEFT, Vec2(1, 0), Vec2(mid + 215, 35));
    m_panel->addChild(m_amountCaption);
    m_amount = popupLabel(StringUtil::formatNumber(record->amount, 3, false), 35, yellow,
                          TextHAlignment::LEFT, Vec2(0, 0), Vec2());
    m_panel->addChild(m_amount);
    // Caption and amount stand side by side, joined at the caption's new x.
    m_amountCaption->setPositionX(m_amountCaption->getPositionX() - m_amount->getContentSize().width / 2);
    m_amount->setPosition(m_amountCaption->getPositionX(), 35);

    // Widened before the addition, so the largest 32-bit index does not overflow.
    const int64_t table = static_cast<int64_t>(record->tableIndex) + 1;
    m_tableLabel = popupLabel(TextFormat::fill(texts->CFS("x_m5"), {table}), 20, white, TextHAlignment::LEFT,
                              Vec2(0, 1), Vec2(50, H - 95));
    m_panel->addChild(m_tableLabel);
    m_numberLabel = popupLabel(TextFormat::fill(texts->CFS("x_m6"), {record->number}), 20, white,
                               TextHAlignment::LEFT, Vec2(0, 1), Vec2(50, H - 125));
    m_panel->addChild(m_numberLabel);

    MenuItemSprite* close = ButtonUtil::createButtonWithImage("napthe/bt_close.png", this,
                                                              menu_selector(Hu_TrungHuPopup::onClose));
    // Anchored at its top right corner and placed 20 beyond the panel's, so the button overhangs
    // that corner.
    close->setAnchorPoint(Vec2(1, 1));
    close->setPosition(W + 20, H + 20);
    m_menu = Menu::create(close);
    m_menu->setPosition(0, 0);
    m_panel->addChild(m_menu);

    addCards(std::vector<int>(record->cards.begin(), record->cards.end()));

    // Compares 16:9 with the screen's own aspect. A 2:1 screen gives 1.78 / 2, about 0.89, and the
    // panel shrinks to that; at 16:9 or narrower the result is 1 or more and the scale stays 1.
    const float wide = (16.0f / 9.0f) / (win.width / win.height);
    if (wide < 1) m_panelScale = wide;
    m_panel->setScale(m_panelScale);
    return true;
}

void Hu_TrungHuPopup::addCards(const std::vector<int>& ids) {
    // One row across the panel: the cards beyond what it holds are left out.
    const size_t shown = std::min(ids.size(), kMaxCards);
    const float n = static_cast<float>(shown);
    for (size_t i = 0; i < shown; ++i) {
        Sprite* card = Sprite::create(getPathCard(ids[i]));
        card->setScale(0.7f);
        // Centres the row on the panel, 25 being half a step. Three cards start at 388.5 - 75 + 25
        // = 338.5 and go on at 388.5 and 438.5.
        card->setPosition(kPanelWidth / 2 - n * 50 / 2 + 25 + static_cast<float>(i) * 50,
                          kPanelHeight / 2 - 40);
        m_panel->addChild(card);
    }
}

void Hu_TrungHuPopup::show() {
    SoundManager::playShowWindow();
    m_panel->setVisible(true);
    // The entrance grows to the panel's own scale, which a wide screen makes smaller than 1.
    m_panel->setScale(0.5f * m_panelScale);
    m_panel->runAction(EaseElasticOut::create(ScaleTo::create(1.0f, m_panelScale), 0.5f));
}

// Keeps the menu's number one below the layer's: priority 0 gives -2 to the close button's menu
// and -1 to the layer.
void Hu_TrungHuPopup::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority - 2);
    LayerColor::setTouchPriority(priority - 1);
}

bool Hu_TrungHuPopup::onTouchBegan(Touch* touch) {
    const Vec2 at = convertTouchToNodeSpace(touch);
    const Size size = m_panel->getContentSize();
    // The panel is anchored at its centre, so half its size is taken off to reach the lower left
    // corner.
    const Vec2 corner(m_panel->getPositionX() - size.width / 2, m_panel->getPositionY() - size.height / 2);
    const Rect panel(corner.x, corner.y, size.width, size.height);
    // No member is used after the removal, since the parent may have held the last reference to
    // the popup.
    if (!panel.containsPoint(at)) removeFromParent();
    return true;
}

void Hu_TrungHuPopup::onTouchEnded(Touch*) {}

void Hu_TrungHuPopup::onClose(Ref*) {
    removeFromParent();
}
