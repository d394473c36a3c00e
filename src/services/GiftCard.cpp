/*
 * Lays out a prize-exchange form and turns a vendor pick and a prize pick into one exchange
 * request. The prize box reports its picks to onSelectItem(), which looks the price up in
 * PaymentVO::listAward and writes it into the cost field. The exchange button checks the vendor
 * first, then the prize, and hands both ids to MoneyActions. The history button puts a HistoryView
 * on the running scene before it asks for the entries through an ApiPayment that the form keeps
 * for later taps.
 */
#include "services/GiftCard.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/ApiPayment.h"
#include "com/security/network/MoneyActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "services/HistoryView.h"
#include "services/PopupScale.h"
#include "services/TitleView2.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/SelectBoxUtil.h"
#include "ui/StringUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr const char* kBoxImage = "napthe/bg_text.png";
constexpr float kBoxHeight = 70;

// A pick needs a selected index of 0 or more and a row that is not the blank one. Index 0 with id
// -1 and an empty name is no pick, while id -1 with a name counts as one.
bool picked(const SelectBoxUtil* box) {
    const st_Vendor row = box->getSelectData();
    return box->selectedIndex >= 0 && !(row.id == -1 && row.name.empty());
}
}  // namespace

GiftCard* GiftCard::create() {
    return eng::createRef<GiftCard>();
}

GiftCard::~GiftCard() {
    // Cuts the link back to this form, so a box that outlives it cannot call into a destroyed
    // delegate. The pointer is null if init() stopped before the box was made.
    if (m_prizeBox) m_prizeBox->delegate = nullptr;
}

// Values outside 2 to 4, such as 0, 1 or 5, fall through to the last title; 2 and 4 share one
// image and 3 has its own.
const char* GiftCard::titleImage(int offDt) {
    if (offDt == 2 || offDt == 4) return "napthe/title_shop.png";
    if (offDt == 3) return "napthe/titel_muathe.png";
    return "napthe/titel_doithuong.png";
}

// Unlike the titles, 2, 3 and 4 all share one button image here.
const char* GiftCard::buttonImage(int offDt) {
    return offDt >= 2 && offDt <= 4 ? "napthe/btn_muaThe_1.png" : "napthe/btn_muaThe.png";
}

bool GiftCard::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    ConfigLoader* config = ConfigLoader::getInstance();
    const int offDt = config->getRemoteConfig().off_dt;

    m_panel = eng::Sprite::create("napthe/bg_muathe.png");
    if (!m_panel) return false;
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();

    m_title = eng::Sprite::create(titleImage(offDt));
    if (!m_title) return false;
    m_title->setPosition(panel.width / 2, panel.height - 55);
    m_panel->addChild(m_title);

    m_vendorBox = SelectBoxUtil::create(kBoxImage, config->CFS("t_m13"), kBoxHeight);

    m_vendorBox->setAnchorPoint(Vec2(0, 0));
    m_vendorBox->setPosition(50, 370);
    m_vendorBox->setTouchPriority(-10000);
    m_vendorBox->setData(PaymentVO::vendor_reward);
    // One z step above the prize box below it, so whatever the vendor box draws over that area
    // stays in front.
    m_panel->addChild(m_vendorBox, 10);

    m_prizeBox = SelectBoxUtil::create(kBoxImage, config->CFS("t_m16"), kBoxHeight);

    m_prizeBox->setAnchorPoint(Vec2(0, 0));
    // Each field sits one box height plus a gap of 20 below the one above: 370, then 370 - 70 - 20
    // = 280, and 190 for the cost box.
    m_prizeBox->setPosition(50, 370 - kBoxHeight - 20);
    m_prizeBox->setTouchPriority(-9000);
    m_prizeBox->setData(PaymentVO::listAwardSelect);
    // Only the prize box gets a delegate, since the cost depends on the prize and not on the
    // vendor.
    m_prizeBox->delegate = this;
    m_panel->addChild(m_prizeBox, 9);

    m_costBox = eng::EditBox::create(eng::Size(400, kBoxHeight), eng::Scale9Sprite::create(kBoxImage));
    m_costBox->setAnchorPoint(Vec2(0, 0));
    m_costBox->setPosition(50, m_prizeBox->getPositionY() - kBoxHeight - 20);
    m_costBox->setPlaceHolder(config->CFS("t_m17"));
    m_costBox->setPlaceholderFont(kFont, 20);
    m_costBox->setPlaceholderFontColor(Color3B(0, 0, 0));
    m_costBox->setFont(kFont, 25);
    m_costBox->setFontColor(Color3B(255, 255, 255));
    // The field is for display: onSelectItem() shows the cost through the placeholder, so the
    // player has nothing to type here.
    m_costBox->setEnabled(false);
    m_panel->addChild(m_costBox);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(menu, 12);
    m_exchangeButton =
        ButtonUtil::createButtonWithImage(buttonImage(offDt), this, menu_selector(GiftCard::onBtnClicked));
    eng::MenuItemSprite* history = ButtonUtil::createButtonWithImage(
        "napthe/lsgd.png", this, menu_selector(GiftCard::onBtnHistoryClick));
    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage(
        "napthe/bt_close.png", this, menu_selector(GiftCard::onCloseBtnClicked));
    if (!m_exchangeButton || !history || !close) return false;
    m_exchangeButton->setAnchorPoint(Vec2(0.5f, 0));
    // Half of the cost box's width of 400 is added to its left edge, which centres the button
    // under it: x = 50 + 200 = 250, y = 190 - 100 = 90.
    m_exchangeButton->setPosition(m_costBox->getPositionX() + 200, m_costBox->getPositionY() - 100);
    history->setAnchorPoint(Vec2(1, 0));
    history->setPosition(panel.width - 60, panel.height - 160);
    // Fixed panel coordinates, not derived from the panel size as the history button's are;
    // another background image may need other numbers.
    close->setPosition(1000, 600);
    menu->addChild(m_exchangeButton);
    menu->addChild(history);
    menu->addChild(close);

    m_priceTable = TitleView2::create();
    m_priceTable->setAnchorPoint(Vec2(1, 0));
    m_priceTable->setPosition(panel.width - 30, -90);
    m_priceTable->setData(PaymentVO::listAward);
    m_panel->addChild(m_priceTable);

    // Runs once the panel is complete. The children are placed in panel coordinates, so scaling
    // the panel carries them along.
    PopupScale::fitWide(m_panel);
    return true;
}

void GiftCard::onSelectItem(SelectBoxUtil* box, int index) {
    if (box != m_prizeBox) return;
    // The price rows follow the prize rows one for one; a pick past them shows no cost.
    const int64_t gold = index >= 0 && static_cast<size_t>(index) < PaymentVO::listAward.size()
                             ? PaymentVO::listAward[static_cast<size_t>(index)].g
                             : 0;
    // The caption is read afresh for each pick and the price appended to it, so an earlier price
    // never piles up in the text.
    m_costBox->setPlaceHolder(ConfigLoader::getInstance()->CFS("t_m17") +
                              StringUtil::formatNumber(gold, 3, false));
}

void GiftCard::onBtnClicked(eng::Ref*) {
    ConfigLoader* config = ConfigLoader::getInstance();
    if (!picked(m_vendorBox)) {
        DialogUtil::showMessageDialog(config->CFS("c_ca_5"));
        return;
    }
    if (!picked(m_prizeBox)) {
        DialogUtil::showMessageDialog(config->CFS("c_ca_6"));
        return;
    }
    // The prize id goes first and the vendor id second, the reverse of the order of the checks
    // above. Both ids come from the same row type, so the compiler would not notice a swap. The
    // form stays open afterwards, and the returned path is just logged.
    const MoneyActions::Path path =
        MoneyActions::changeReward(m_prizeBox->getSelectData().id, m_vendorBox->getSelectData().id);
    ENG_LOGI("GiftCard: exchange sent by %s", path == MoneyActions::Path::Socket ? "socket" : "portal");
}

void GiftCard::onBtnHistoryClick(eng::Ref*) {
    eng::Node* running = eng::Director::getInstance()->getRunningScene();
    // Without a running scene there is nothing to attach the list to, so no request is sent
    // either.
    if (running == nullptr) return;
    HistoryView* list = HistoryView::create();
    running->addChild(list, 998, HistoryView::kTag);
    list->show();
    if (!m_historyApi) {
        m_historyApi.reset(new ApiPayment());
        // The object starts with the reference from new and the RefPtr takes its own; giving the
        // first one back leaves the RefPtr as sole owner, so the object is freed with the form.
        m_historyApi->release();
    }
    m_historyApi->getHistory();
}

void GiftCard::onCloseBtnClicked(eng::Ref*) {
    removeFromParent();
}

bool GiftCard::onTouchBegan(eng::Touch*) {
    return isVisible();
}
