/*
 * Lays out the card top-up form and turns a press of the send button into one payCard call. init
 * reads the mode from the remote settings once, and that decides both whether the amount box
 * exists and whether a pick in it can be demanded. Choosing a vendor refills the amount box and
 * clears its pick. Sending checks vendor, PIN and serial through CardEntry, then the amount, and
 * stops at the first refusal with a dialog.
 */
#include "services/VendorPayment.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/MoneyActions.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "services/CardEntry.h"
#include "services/PaymentPopupView.h"
#include "services/PopupScale.h"
#include "services/TitleView2.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"
#include "ui/MessageTipUtil.h"
#include "ui/SelectBoxUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr const char* kBoxImage = "napthe/bg_text.png";
constexpr float kBoxHeight = 74;
}  // namespace

VendorPayment* VendorPayment::create() {
    return eng::createRef<VendorPayment>();
}

// The boxes have this form as their delegate, and one still held elsewhere could call into a freed
// object, so the links are cut here. The null tests matter because init can return false before
// the boxes are made.
VendorPayment::~VendorPayment() {
    for (eng::EditBox* box : {m_serialBox, m_pinBox})
        if (box) box->setDelegate(nullptr);
    if (m_vendorBox) m_vendorBox->delegate = nullptr;
}

eng::EditBox* VendorPayment::createBox(const char* placeholderKey, float x, float y) {
    eng::EditBox* box =
        eng::EditBox::create(eng::Size(400, kBoxHeight), eng::Scale9Sprite::create(kBoxImage));
    box->setAnchorPoint(Vec2(0, 0));
    box->setPosition(x, y);
    box->setPlaceHolder(ConfigLoader::getInstance()->CFS(placeholderKey));
    box->setPlaceholderFont(kFont, 25);
    box->setPlaceholderFontColor(Color3B(166, 166, 166));
    box->setFont(kFont, 25);
    box->setFontColor(Color3B(0, 0, 0));
    box->setInputFlag(eng::EditBox::INITIAL_CAPS_SENTENCE);
    box->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    // One below the form's own value, -2901 against -2900, so that the box is offered a touch
    // before the form, which claims touches while visible.
    box->setTouchPriority(kTouchPriority - 1);
    box->setDelegate(this);
    m_panel->addChild(box);
    return box;
}

bool VendorPayment::init() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size win = director->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    ConfigLoader* config = ConfigLoader::getInstance();
    m_newMode = config->getRemoteConfig().pay_new;

    m_panel = eng::Sprite::create("napthe/bg_napthe.png");
    if (!m_panel) return false;
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    const float gap = m_newMode ? 10 : 20;

    m_vendorBox = SelectBoxUtil::create(kBoxImage, config->CFS("t_m13"), kBoxHeight);

    m_vendorBox->setAnchorPoint(Vec2(0, 0));
    m_vendorBox->setPosition(50, m_newMode ? 380 : 360);
    m_vendorBox->setTouchPriority(-10000);
    m_vendorBox->setData(PaymentVO::listVendor);
    m_vendorBox->delegate = this;
    m_panel->addChild(m_vendorBox, 11);
    // Holds the y of the bottom box so far. Each next box goes one box height and one gap lower:
    // in the new mode 380, 296, 212, 128 with the send button at 34, otherwise 360, 266, 172 with
    // the button at 58.
    float lowest = m_vendorBox->getPositionY();

    if (m_newMode) {
        LabelUtil* note = LabelUtil::createLabelUtil(config->getRemoteConfig().pay_note.c_str(), 20,
                                                     Color3B(255, 0, 0), kFont);
        if (!note) return false;
        note->setAnchorPoint(Vec2(0, 0.5f));
        note->setPosition(50, panel.height - 125);
        m_panel->addChild(note);
        m_amountBox = SelectBoxUtil::create(kBoxImage, config->CFS("t_m16"), kBoxHeight);
        m_amountBox->setAnchorPoint(Vec2(0, 0));
        m_amountBox->setPosition(50, lowest - kBoxHeight - 10);
        m_amountBox->setTouchPriority(-9999);
        m_panel->addChild(m_amountBox, 10);
        lowest = m_amountBox->getPositionY();
    }

    m_serialBox = createBox("t_m11", 50, lowest - kBoxHeight - gap);
    m_pinBox = createBox("t_m12", 50, m_serialBox->getPositionY() - kBoxHeight - gap);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(menu, 12);
    m_sendButton = ButtonUtil::createButtonWithImage("napthe/btn_napThe.png", this,
                                                     menu_selector(VendorPayment::onBtnClicked));
    m_iapButton = ButtonUtil::createButtonWithImage("napthe/icon_iap.png", this,
                                                    menu_selector(VendorPayment::onBtnNapIAP));
    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage(
        "napthe/bt_close.png", this, menu_selector(VendorPayment::onCloseBtnClicked));
    if (!m_sendButton || !m_iapButton || !close) return false;
    m_sendButton->setAnchorPoint(Vec2(0.5f, 0));
    m_sendButton->setPosition(m_pinBox->getPositionX() + 200,
                              m_pinBox->getPositionY() - kBoxHeight - (m_newMode ? 20 : 40));
    m_iapButton->setAnchorPoint(Vec2(1, 0));
    m_iapButton->setPosition(panel.width - 40, panel.height - 160);
    close->setPosition(1000, 600);
    menu->addChild(m_sendButton);
    menu->addChild(m_iapButton);
    menu->addChild(close);

    m_priceTable = TitleView2::create();
    m_priceTable->setAnchorPoint(Vec2(1, 0));
    // Anchored at its bottom right, the table stops 30 short of the panel's right edge and reaches
    // 85 below its foot.
    m_priceTable->setPosition(panel.width - 30, -85);
    m_priceTable->setData(PaymentVO::listCard);
    m_panel->addChild(m_priceTable);

    PopupScale::fitWide(m_panel);
    return true;
}

namespace {
// A row of the box's current list is picked.
bool picked(const SelectBoxUtil* box) {
    // An index of 0 or more is not enough: a row with id -1 and an empty name also counts as no
    // pick.
    const st_Vendor row = box->getSelectData();
    return box->selectedIndex >= 0 && !(row.id == -1 && row.name.empty());
}
}  // namespace

void VendorPayment::onBtnClicked(eng::Ref*) {
    ConfigLoader* config = ConfigLoader::getInstance();
    std::string pin = m_pinBox->getText();
    std::string serial = m_serialBox->getText();
    // An empty result lets the card through; anything else is the configuration key of the message
    // to show.
    const std::string refusal = CardEntry::check(picked(m_vendorBox), pin, serial);
    if (!refusal.empty()) {
        DialogUtil::showMessageDialog(config->CFS(refusal));
        return;
    }
    const int vendorId = m_vendorBox->getSelectData().id;
    int amount = 0;
    // The game server takes the card without its face value.
    if (m_newMode && !SocketEV::getInstance()->isConnecting()) {
        if (!picked(m_amountBox)) {
            DialogUtil::showMessageDialog(config->CFS("c_ca_6"));
            return;
        }
        amount = m_amountBox->getSelectData().id;
    }
    // payCard chooses the path itself and reports it, so the log shows the one really taken.
    const MoneyActions::Path path = MoneyActions::payCard(vendorId, pin, serial, amount);
    ENG_LOGI("VendorPayment: card sent by %s", path == MoneyActions::Path::Socket ? "socket" : "portal");
}

void VendorPayment::onSelectItem(SelectBoxUtil* box, int) {
    if (!m_newMode || box != m_vendorBox || m_amountBox == nullptr) return;
    // The old pick named a row of the old list: the player picks again.
    m_amountBox->setData(PaymentVO::getAmountByVenderId(m_vendorBox->getSelectData().id));
    // With -1 here picked() refuses the amount until a new choice, and the label goes back to the
    // prompt it was created with.
    m_amountBox->selectedIndex = -1;
    m_amountBox->getBoxLabel()->setString(ConfigLoader::getInstance()->CFS("t_m16"));
}

void VendorPayment::onBtnNapIAP(eng::Ref*) {
    // A dis_iap of 1 replaces the popup with a message; the click sounds either way.
    if (ConfigLoader::getInstance()->getRemoteConfig().dis_iap == 1) {
        MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS("c_m122"));
    } else if (PaymentPopupView* popup = PaymentPopupView::create()) {
        // Added to the form and not to the panel, so the panel's scale does not apply to it.
        addChild(popup, 100);
    }
    SoundManager::playButtonClick();
}

void VendorPayment::onCloseBtnClicked(eng::Ref*) {
    removeFromParent();
}

bool VendorPayment::onTouchBegan(eng::Touch*) {
    // Claims touches while the form is visible, keeping them from layers that come later; a hidden
    // form lets them pass.
    return isVisible();
}
