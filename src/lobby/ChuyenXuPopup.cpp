/*
 * Shows a popup with two number boxes and two buttons, and turns what is typed into a gold
 * transfer. init hangs everything on one background sprite, so a single scale shrinks the whole
 * panel. While the player types, editBoxTextChanged trims a bad last character. The OK handler
 * reads both texts through TypedNumber and calls MoneyActions only when both pass, then takes the
 * popup off its parent. A refused number opens a dialog and leaves the popup as it was.
 */
#include "lobby/ChuyenXuPopup.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/network/MoneyActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/TypedNumber.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";

// A text of the message table, or the screen's own wording where the table has none.
std::string textOr(const char* key, const char* fallback) {
    // An answer equal to the key itself is taken as "no such text", and the fallback is used
    // instead.
    const std::string text = ConfigLoader::getInstance()->CFS(key);
    return text == key ? std::string(fallback) : text;
}

// Why a typed number is not sent, per field.
std::string refusal(bool receiver, TypedNumber::Read typed) {
    // The receiver has one text for whatever went wrong with it. For the amount, only TooLarge has
    // its own text; any other failure asks for a number above 0.
    if (receiver) return textOr("t_m77_bad", "Vui lòng nhập ID người nhận hợp lệ.");
    if (typed == TypedNumber::Read::TooLarge) return textOr("t_m78_big", "Số vàng quá lớn.");
    return textOr("t_m78_zero", "Vui lòng nhập số vàng lớn hơn 0.");
}
}  // namespace

std::vector<std::string> ChuyenXuPopup::acceptChar;

ChuyenXuPopup* ChuyenXuPopup::create() {
    return eng::createRef<ChuyenXuPopup>();
}

ChuyenXuPopup::~ChuyenXuPopup() {
    // The boxes hold this popup as their delegate, so the link is cut before the popup goes. Both
    // pointers are still null when init stopped before creating the boxes.
    for (eng::EditBox* box : {m_receiver, m_amount})
        if (box) box->setDelegate(nullptr);
}

// Needs m_background to be set, because the box becomes its child; x and y are therefore in the
// background's space, not the screen's.
eng::EditBox* ChuyenXuPopup::createBox(float x, float y, const char* placeholderKey) {
    eng::EditBox* box =
        eng::EditBox::create(eng::Size(400, 74), eng::Scale9Sprite::create("napthe/bg_text.png"));
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(x, y);
    box->setPlaceHolder(ConfigLoader::getInstance()->CFS(placeholderKey));
    box->setPlaceholderFont(kFont, 28);
    box->setPlaceholderFontColor(Color3B(166, 166, 166));
    box->setFont(kFont, 30);
    box->setFontColor(Color3B(0, 0, 0));
    box->setInputMode(eng::EditBox::InputMode::PHONE_NUMBER);
    box->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    // Boxes and menu use -2901 while the layer, which claims every touch, uses -2900. The two
    // values must stay apart for the controls to rank differently from the layer.
    box->setTouchPriority(kControlTouchPriority);
    box->setDelegate(this);
    m_background->addChild(box);
    return box;
}

bool ChuyenXuPopup::init() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size win = director->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 180), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    // The list is static and shared by all popups; the empty check keeps a second popup from
    // appending the ten digits again.
    if (acceptChar.empty())
        for (char c = '0'; c <= '9'; ++c) acceptChar.emplace_back(1, c);

    const eng::Size visible = director->getVisibleSize();
    m_background = eng::Sprite::create("bg_popupchuyenxu.png");
    // Stops before createBox, which would add its box to this sprite.
    if (!m_background) return false;
    m_background->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_background);
    const eng::Size bg = m_background->getContentSize();

    LabelUtil* note =
        LabelUtil::createLabelUtil(ConfigLoader::getInstance()->getRemoteConfig().tranfer_note.c_str(), 30,
                                   Color3B(255, 247, 190), kFont);
    if (!note) return false;
    note->setAnchorPoint(Vec2(0.5f, 1));
    note->setPosition(bg.width / 2, bg.height - 105);
    m_background->addChild(note, 2);

    eng::Sprite* title = eng::Sprite::create("game_list/chuyenGoldTittle.png");
    if (!title) return false;
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setPosition(bg.width / 2, bg.height - 55);
    m_background->addChild(title, 2);

    m_receiver = createBox(bg.width / 2, 270, "t_m77");
    m_amount = createBox(bg.width / 2, 270 - 80, "t_m78");

    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    menu->setTouchPriority(kControlTouchPriority);
    m_background->addChild(menu);
    m_closeButton = ButtonUtil::createButtonWithImage("napthe/bt_close.png", this,
                                                      menu_selector(ChuyenXuPopup::onCloseBtnClicked));
    m_okButton = ButtonUtil::createButtonWithImage("util/btn_dongy.png", this,
                                                   menu_selector(ChuyenXuPopup::onChuyenXuBtnClicked));
    if (!m_closeButton || !m_okButton) return false;
    m_closeButton->setPosition(bg.width + 30, bg.height - 10);
    m_okButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_okButton->setPosition(bg.width / 2, 70);
    menu->addChild(m_closeButton);
    menu->addChild(m_okButton);

    // Shrinks the panel on screens wider than 16:9. A 2400x1080 window has an aspect of 2.22,
    // giving 1.78 / 2.22 = 0.8; a 4:3 window gives 1.33, which is capped at 1. Only the background
    // is scaled, so the dimming layer still covers the window.
    const float aspect = win.width / win.height;
    const float scale = (16.0f / 9.0f) / aspect;
    m_background->setScale(scale < 1 ? scale : 1);
    return true;
}

// Looks at the last character alone: "12a" becomes "12". Empty text must return first, since
// back() is undefined on an empty string. The text as a whole is judged by TypedNumber::read when
// OK is tapped.
void ChuyenXuPopup::editBoxTextChanged(eng::EditBox* box, const std::string& text) {
    if (text.empty()) return;
    const std::string last(1, text.back());
    if (std::find(acceptChar.begin(), acceptChar.end(), last) == acceptChar.end())
        box->setText(text.substr(0, text.size() - 1));
}

void ChuyenXuPopup::editBoxReturn(eng::EditBox* /*box*/) {}

void ChuyenXuPopup::onChuyenXuBtnClicked(eng::Ref* /*sender*/) {
    int32_t receiver = 0;
    int32_t amount = 0;
    // Both boxes are read before either is judged, and the receiver is checked first, so with two
    // bad entries the player hears about the receiver.
    const TypedNumber::Read receiverRead = TypedNumber::read(m_receiver->getText(), receiver);
    const TypedNumber::Read amountRead = TypedNumber::read(m_amount->getText(), amount);
    // Nothing the server would refuse for its form goes out; the popup stays to be corrected.
    if (receiverRead != TypedNumber::Read::Ok) {
        DialogUtil::showMessageDialog(refusal(true, receiverRead));
        return;
    }
    if (amountRead != TypedNumber::Read::Ok) {
        DialogUtil::showMessageDialog(refusal(false, amountRead));
        return;
    }
    // Both roads carry the same cleaned numbers.
    const MoneyActions::Path path =
        MoneyActions::tranferGold(std::to_string(amount), std::to_string(receiver));
    ENG_LOGI("ChuyenXuPopup: transfer sent by %s", path == MoneyActions::Path::Socket ? "socket" : "portal");
    // May release the last reference to this popup, so no member may be touched after it.
    removeFromParent();
}

void ChuyenXuPopup::onCloseBtnClicked(eng::Ref* /*sender*/) {
    removeFromParent();
}

// Claims the touch wherever it lands, inside the panel or on the dimmed area around it.
bool ChuyenXuPopup::onTouchBegan(eng::Touch* /*touch*/) {
    return true;
}
