/*
 * Builds the popup and keeps one pending amount, m_amount, which typing, the presets, the all
 * button and the clear button change and which send hands to MoneyActions. The visible action
 * button is the mode, and it decides which balance the presets and the all button measure against.
 * A portal reply ends in onCashResponse, which stores the balances in UserVO, redraws the labels
 * and sends the gold-changed notice. init has to succeed before a handler runs, as the handlers
 * use its widgets without null checks.
 */
#include "lobby/KetSatView.h"

#include <algorithm>
#include <limits>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/TextFormat.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/MoneyActions.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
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
#include "ui/MessageTipUtil.h"
#include "ui/StringUtil.h"
#include "ui/WaitingScreen.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
const Color3B kWhite(255, 255, 255);
const Color3B kYellow(255, 255, 0);
constexpr int kSessionExpired = -7;

std::string grouped(int64_t value) {
    return StringUtil::formatNumber(value, 3, false);
}

std::string text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

// Null when no listener is set or it is of another type, so callers test the result.
SocketListener* lobbyDispatcher() {
    return dynamic_cast<SocketListener*>(SocketEV::getInstance()->getListener());
}
}  // namespace

KetSatView* KetSatView::create(HeaderLayout* /*header*/) {
    return eng::createRef<KetSatView>();
}

// The number of presets has to equal kPresetCount, since init indexes them up to that count.
// Registration is tried once, here: a popup built without a connection stays unregistered even if
// one opens later.
KetSatView::KetSatView() : m_presets{10000, 20000, 50000, 100000, 200000} {
    SocketEV* socket = SocketEV::getInstance();
    if (socket->isConnecting()) {
        if (SocketListener* dispatcher = lobbyDispatcher()) {
            dispatcher->addListener(this);
            m_observing = true;
        }
    }
}

// Undoes only a registration the constructor made, and fetches the dispatcher again because the
// connection or its listener may have changed since.
KetSatView::~KetSatView() {
    if (m_observing && SocketEV::getInstance()->isConnecting())
        if (SocketListener* dispatcher = lobbyDispatcher()) dispatcher->removeEventListener(this);
    // If the box outlives this object, a delegate left set would send editBoxReturn to a dead
    // popup. The pointer is null when init stopped before making the box.
    if (m_amountBox) m_amountBox->setDelegate(nullptr);
}

bool KetSatView::init() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), visible.width, visible.height)) return false;
    setAnchorPoint(Vec2(0, 0));
    setPosition(0, 0);
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);

    eng::Node* container = eng::Node::create();
    addChild(container);
    // The controls hang under this picture and use its coordinates, so the scaling at the end of
    // init shrinks them together while the dark layer keeps its size.
    m_background = eng::Sprite::create("ketsat/bgketsat.png");
    if (!m_background) return false;
    m_background->setPosition(visible.width / 2, visible.height / 2);
    container->addChild(m_background);
    const eng::Size bg = m_background->getContentSize();
    const float W = bg.width;
    const float H = bg.height;

    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    menu->setTouchPriority(kControlTouchPriority);
    m_background->addChild(menu);
    addChild(eng::Node::create());

    auto button = [&](const char* image, eng::SEL_MenuHandler selector, float x, float y, Vec2 anchor) {
        eng::MenuItemSprite* item = ButtonUtil::createButtonWithImage(image, this, selector);
        if (!item) return item;
        item->setAnchorPoint(anchor);
        item->setPosition(x, y);
        menu->addChild(item);
        return item;
    };
    auto sprite = [&](const char* image, float x, float y, Vec2 anchor) {
        eng::Sprite* s = eng::Sprite::create(image);
        if (!s) return s;
        s->setAnchorPoint(anchor);
        s->setPosition(x, y);
        m_background->addChild(s, 1);
        return s;
    };

    m_closeButton = button("napthe/bt_close.png", menu_selector(KetSatView::onCloseBtnClicked), 1000, 600,
                           Vec2(0.5f, 0.5f));
    // The tabs overlap by 10 units: with W at 1000 this one ends at 505 and the withdraw tab
    // starts at 495. Each selected picture shares its button's position and anchor and has to move
    // with it.
    m_depositTab = button("ketsat/btn_guigold_unselect.png", menu_selector(KetSatView::onClickGuiGold),
                          W / 2 + 5, H / 2 + 152, Vec2(1, 0.5f));
    m_depositTabSelected = sprite("ketsat/btn_guiGold_select.png", W / 2 + 5, H / 2 + 152, Vec2(1, 0.5f));
    m_withdrawTab = button("ketsat/btn_rutgold_unselect.png", menu_selector(KetSatView::onClickRutGold),
                           W / 2 - 5, H / 2 + 152, Vec2(0, 0.5f));
    m_withdrawTabSelected = sprite("ketsat/btn_rutgold_select.png", W / 2 - 5, H / 2 + 152, Vec2(0, 0.5f));
    if (!m_closeButton || !m_depositTab || !m_depositTabSelected || !m_withdrawTab || !m_withdrawTabSelected)
        return false;
    m_withdrawTabSelected->setVisible(false);

    eng::Scale9Sprite* panel = eng::Scale9Sprite::create("ketsat/bg_opacity.png");
    if (!panel) return false;
    const eng::Size natural = panel->getContentSize();
    panel->setContentSize(eng::Size(natural.width - 20, natural.height));
    panel->setAnchorPoint(Vec2(1, 0.5f));
    panel->setPosition(W / 2 - 15, H / 2 + 40);
    m_background->addChild(panel);
    // Read after the resize, so the rows follow the narrowed panel. With h at 100 the gold row
    // sits at 70 and the safe row at 30.
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;
    LabelUtil* goldCaption = LabelUtil::createLabelUtil(text("x_m35").c_str(), 20, kWhite, kFont);
    LabelUtil* safeCaption = LabelUtil::createLabelUtil(text("x_m36").c_str(), 20, kYellow, kFont);
    m_goldLabel = LabelUtil::createLabelUtil(grouped(UserVO::getGold()).c_str(), 28, kWhite, kFont);
    m_safeLabel = LabelUtil::createLabelUtil(grouped(UserVO::getKGold()).c_str(), 28, kYellow, kFont);
    if (!goldCaption || !safeCaption || !m_goldLabel || !m_safeLabel) return false;
    goldCaption->setAnchorPoint(Vec2(0, 0.5f));
    goldCaption->setPosition(50, 0.75f * h - 5);
    safeCaption->setAnchorPoint(Vec2(0, 0.5f));
    safeCaption->setPosition(50, 0.25f * h + 5);
    m_goldLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_goldLabel->setPosition(0.75f * w - 5, 0.75f * h - 5);
    m_safeLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_safeLabel->setPosition(0.75f * w, 0.25f * h + 5);
    for (LabelUtil* label : {goldCaption, safeCaption, m_goldLabel, m_safeLabel}) panel->addChild(label);

    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    const std::string noteText =
        TextFormat::fill(text("x_m37"), {grouped(config.gk_trans_min), config.gk_fee});
    LabelUtil* note = LabelUtil::createLabelUtil(noteText.c_str(), 19, kYellow, kFont);
    if (!note) return false;
    note->setAnchorPoint(Vec2(0, 0.5f));
    note->setPosition(W / 2 + 5, 350);
    m_background->addChild(note);

    m_amountBox = eng::EditBox::create(eng::Size(400, 74), eng::Scale9Sprite::create("napthe/bg_text.png"));
    m_amountBox->setPlaceHolder("  " + text("x_m32"));
    m_amountBox->setPlaceholderFont(kFont, 25);
    m_amountBox->setPlaceholderFontColor(Color3B(166, 166, 166));
    m_amountBox->setFont(kFont, 25);
    m_amountBox->setFontColor(Color3B(0, 0, 0));
    m_amountBox->setAnchorPoint(Vec2(0, 0));
    m_amountBox->setPosition(30, 200);
    m_amountBox->setInputMode(eng::EditBox::InputMode::PHONE_NUMBER);
    m_amountBox->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    m_amountBox->setDelegate(this);
    m_amountBox->setTouchPriority(kControlTouchPriority);
    m_background->addChild(m_amountBox);

    const float rowY = H / 2 - 70;
    const Vec2 centre(0.5f, 0.5f);
    m_allButton =
        button("ketsat/btn_toanbo.png", menu_selector(KetSatView::onClickToanbo), W / 2 + 35, rowY, centre);
    m_clearButton =
        button("ketsat/btn_huy.png", menu_selector(KetSatView::onClickHuy), W / 2 + 200, rowY, centre);
    // Deposit and withdraw share one spot, so exactly one may be visible; hiding withdraw below
    // makes deposit the opening mode.
    m_depositButton =
        button("ketsat/btn_gui.png", menu_selector(KetSatView::onClickGui), W / 2 + 365, rowY, centre);
    m_withdrawButton =
        button("ketsat/btn_rut.png", menu_selector(KetSatView::onClickRut), W / 2 + 365, rowY, centre);
    if (!m_allButton || !m_clearButton || !m_depositButton || !m_withdrawButton) return false;
    m_withdrawButton->setVisible(false);

    for (int i = 0; i < kPresetCount; ++i) {
        const float x = W / 2 - 325 + 165 * i;
        eng::MenuItemSprite* preset =
            button("ketsat/pack.png", menu_selector(KetSatView::onPaymentPackage), x, 35, Vec2(0.5f, 0));
        if (!preset) return false;
        // The tag is the index into m_presets, by which onPaymentPackage tells the steps apart.
        preset->setTag(i);
        m_presetButtons.push_back(preset);
        LabelUtil* label = LabelUtil::createLabelUtil(StringUtil::formatMoneyNumber(m_presets[i]).c_str(), 25,
                                                      kYellow, kFont);
        if (!label) return false;
        label->setAnchorPoint(Vec2(0.5f, 0));
        label->setPosition(x, 45);
        m_background->addChild(label, 2);
    }

    const eng::Size win = director->getWinSize();
    const float aspect = win.width / win.height;
    // Only screens wider than 16:9 shrink the picture: 2400 by 1080 has an aspect of 2.22 and gets
    // a scale of 0.8.
    if (aspect > 16.0f / 9.0f) m_background->setScale((16.0f / 9.0f) / aspect);
    m_amount = 0;
    return true;
}

eng::MenuItemSprite* KetSatView::getPresetButton(int i) const {
    return i >= 0 && i < static_cast<int>(m_presetButtons.size()) ? m_presetButtons[i] : nullptr;
}

// The mode has no field of its own, so hiding the deposit button for another reason would also
// switch the presets to the safe balance.
bool KetSatView::isDepositMode() const {
    return m_depositButton->isVisible();
}

void KetSatView::updatePlayerInfo() {
    m_goldLabel->setString(grouped(UserVO::getGold()));
    m_safeLabel->setString(grouped(UserVO::getKGold()));
}

// m_amount follows the box when the edit ends, not with each key. The text may come from
// showAmount, so valueOf has to cope with grouped digits.
void KetSatView::editBoxReturn(eng::EditBox* box) {
    m_amount = TypedNumber::valueOf(box->getText());
}

void KetSatView::showAmount() {
    m_amountBox->setText(grouped(m_amount));
}

// These four go together: a tab picture that disagreed with the action button would show one
// direction and move gold the other way. The pending amount is kept.
void KetSatView::setMode(bool deposit) {
    m_depositTabSelected->setVisible(deposit);
    m_withdrawTabSelected->setVisible(!deposit);
    m_depositButton->setVisible(deposit);
    m_withdrawButton->setVisible(!deposit);
}

void KetSatView::onClickGuiGold(eng::Ref* /*sender*/) {
    setMode(true);
}

void KetSatView::onClickRutGold(eng::Ref* /*sender*/) {
    setMode(false);
}

// Both have to be cleared, because send reads m_amount and not the text.
void KetSatView::onClickHuy(eng::Ref* /*sender*/) {
    m_amount = 0;
    m_amountBox->setText("");
}

// Adds a step to the pending amount. With a balance of 300,000 and 150,000 pending, the 100,000
// step gives 250,000; a second tap would make 350,000, so a tip is shown and 250,000 stays.
void KetSatView::onPaymentPackage(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    const int i = node ? node->getTag() : -1;
    if (i < 0 || i >= static_cast<int>(m_presets.size())) return;
    // Summed in 64 bits: 2,147,400,000 plus 200,000 is past the int limit and would overflow
    // before the test below could refuse it.
    const int64_t sum = int64_t(m_amount) + m_presets[i];
    const int64_t balance = isDepositMode() ? UserVO::getGold() : UserVO::getKGold();
    // Beyond the balance, or beyond what one move carries on the wire.
    if (balance < sum || sum > std::numeric_limits<int32_t>::max()) {
        MessageTipUtil::showMessage(text("t_m2"));
        return;
    }
    m_amount = static_cast<int32_t>(sum);
    showAmount();
}

// Replaces the pending amount with the whole balance of the mode. A balance equal to the minimum
// passes; a lower one leaves the amount alone. With a balance of 3,000,000,000 the amount becomes
// 2,147,483,647. The lower bound of 0 matters only if the configured minimum is negative.
void KetSatView::onClickToanbo(eng::Ref* /*sender*/) {
    const int64_t balance = isDepositMode() ? UserVO::getGold() : UserVO::getKGold();
    const int minimum = ConfigLoader::getInstance()->getRemoteConfig().gk_trans_min;
    if (balance < minimum) {
        DialogUtil::showMessageDialog(TextFormat::fill(text("x_m39"), {grouped(minimum)}));
        return;
    }
    // One move carries at most what the wire's int holds.
    m_amount = static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(balance, 0), std::numeric_limits<int32_t>::max()));
    showAmount();
}

void KetSatView::onClickGui(eng::Ref* /*sender*/) {
    guiKetSat();
}

void KetSatView::onClickRut(eng::Ref* /*sender*/) {
    rutKetSat();
}

void KetSatView::guiKetSat() {
    send(true);
}

void KetSatView::rutKetSat() {
    send(false);
}

void KetSatView::send(bool deposit) {
    // The 32 s cover starts on both roads; no amount check here, the server answers.
    MoneyActions::cashAction(m_amount, deposit, this,
                             deposit ? httpresponse_selector(KetSatView::onGuiKetSatResponse)
                                     : httpresponse_selector(KetSatView::onRutKetSatResponse));
    // Cleared after the amount is handed over and without waiting for the outcome: a second tap
    // carries 0 instead of repeating the sum, and after a refusal the amount has to be entered
    // again.
    m_amountBox->setText("");
    m_amount = 0;
}

void KetSatView::onGuiKetSatResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    onCashResponse(response);
}

void KetSatView::onRutKetSatResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    onCashResponse(response);
}

// Takes the cover down first, so that no early return leaves it up. The portal's message is shown
// for a refusal as well as for a success, but balances change only when ec is 0.
void KetSatView::onCashResponse(eng::HttpResponse* response) {
    WaitingScreen::stopWaitingScreen();
    ApiPortalAnswer answer;
    if (!answer.read(response, "KetSatView")) {
        DialogUtil::showMessageDialog(text("c_m12a"));
        return;
    }
    DialogUtil::showMessageDialog(answer.msg);
    if (answer.ec != 0) {
        ENG_LOGI("KetSatView: safe-box move refused: ec %d", answer.ec);
        if (answer.ec == kSessionExpired) DialogUtil::showMessageDialog(text("c_m1012"));
        return;
    }
    int64_t value = 0;
    // Each balance is stored only if the answer carries it, so a missing number keeps the old
    // value. Both come before updatePlayerInfo, which draws from UserVO.
    if (answer.daNumber("cgold", value)) UserVO::setGold(value);
    if (answer.daNumber("kgold", value)) UserVO::setKGold(value);
    updatePlayerInfo();
    ScreenPort::get()->goldChanged();
}

void KetSatView::onCloseBtnClicked(eng::Ref* /*sender*/) {
    removeFromParent();
}

// The position is not read, so a visible popup claims a touch wherever it lands.
bool KetSatView::onTouchBegan(eng::Touch* /*touch*/) {
    return isVisible();
}
