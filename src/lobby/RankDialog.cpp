/*
 * Shows the top-gold list page by page in six fixed rows. Opening builds the panel and hidden
 * rows, then sends one web request; the answer is parsed, stored in RankVO and copied back into
 * the dialog, which renumbers it, makes one button per page and shows the first page. Page buttons
 * carry their page number as a tag, and choosing one refills the same rows. A failed answer shows
 * a message and closes the dialog.
 */
#include "lobby/RankDialog.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/RankItem.h"
#include "lobby/RankParser.h"
#include "ui/ButtonUtil.h"
#include "ui/MessageTipUtil.h"

using eng::Vec2;

bool RankDialog::hasInstance = false;

namespace {
// The rows are 66 high and these positions step down by 66, so they stack without gaps: 495, 429,
// 363 and so on.
const float kRowY[RankDialog::kRows] = {495, 429, 363, 297, 231, 165};
}  // namespace

RankDialog* RankDialog::create() {
    return eng::createRef<RankDialog>();
}

RankDialog::RankDialog() {
    hasInstance = true;
}

RankDialog::~RankDialog() {
    hasInstance = false;
}

bool RankDialog::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), win.width, win.height)) return false;
    m_panel = eng::Sprite::create("lobby/bg_title.png");
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const eng::Size panel = m_panel->getContentSize();
    eng::Sprite* title = eng::Sprite::create("lobby/text_xephang.png");
    title->setPosition(panel.width / 2, panel.height - 40);
    m_panel->addChild(title);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // The dialog claims every touch it is offered, so both menus take a priority number below its
    // own to be asked first.
    menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(menu);
    eng::MenuItemSprite* closeButton = ButtonUtil::createButtonWithImage(
        "napthe/bt_close.png", eng::Color3B(166, 166, 166), this, menu_selector(RankDialog::close));
    closeButton->setPosition(panel.width - 10, panel.height - 90);
    menu->addChild(closeButton);
    m_pageMenu = eng::Menu::create();
    m_pageMenu->setPosition(0, 0);
    m_pageMenu->setTouchPriority(kTouchPriority - 2);
    m_panel->addChild(m_pageMenu);
    for (int i = 0; i < kRows; ++i) {
        m_rows[i] = RankItem::create(eng::Size(460, 66));
        m_rows[i]->setPosition(60, kRowY[i]);
        m_rows[i]->setVisible(false);
        m_panel->addChild(m_rows[i]);
    }
    // Sent last, because the answer writes into the rows and the page menu built above.
    request();
    return true;
}

void RankDialog::request() {
    const std::string url = "http://" + ConfigLoader::getInstance()->getPortalWebHost() +
                            "/cms/production/top_gold.php?data_type=json&os=1&v=" +
                            eng::HttpClient::escape(ModelLocator::getVersionCode());
    eng::HttpRequest* req = eng::HttpRequest::create();
    req->setUrl(url);
    req->setRequestType(eng::HttpRequest::Type::GET);
    req->setTag("news");
    req->setResponseCallback(this, httpresponse_selector(RankDialog::onResponse));
    eng::HttpClient::getInstance()->send(req);
}

void RankDialog::onResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // The request keeps the dialog alive: a closed one takes nothing.
    if (m_closed) return;
    std::vector<st_Rank> ranks;
    // The checks run left to right: a null response is never dereferenced, and a failed one is
    // never parsed.
    const bool ok = response && response->isSucceed() &&
                    RankParser::parseTopGold(response->getResponseDataString(), ranks);
    if (!ok) {
        ENG_LOGW("RankDialog: top list request failed");
        MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS("c_m52"));
        close(nullptr);
        return;
    }
    RankVO::setRankArr(ranks);
    reloadData();
}

void RankDialog::reloadData() {
    m_list = RankVO::getRankArr();
    // Ranks are replaced by the position in the list, counted from 0, whatever the answer held.
    // The rows choose their icon from this number.
    for (size_t i = 0; i < m_list.size(); ++i) m_list[i].rank = static_cast<int>(i);
    // 13 entries give 13 / 6 + 1 = 3 pages; an empty list still gets one.
    const int pages = static_cast<int>(m_list.size()) / kRows + 1;
    // A second load would otherwise leave the old buttons in the menu beneath the new ones.
    for (eng::MenuItemSprite* button : m_pageButtons) button->removeFromParent();
    m_pageButtons.clear();
    // Centres the button strip: 3 pages take 36 * 3 - 5 = 103, so the first button starts 51 left
    // of the panel's middle and the others follow 36 apart.
    const int x0 =
        static_cast<int>(m_panel->getContentSize().width / 2) - static_cast<int>((kPageStep * pages - 5) / 2);
    for (int p = 0; p < pages; ++p) {
        eng::Sprite* normal = eng::Sprite::create("lobby/pageBtn.png");
        eng::Sprite* selected = eng::Sprite::create("lobby/pageBtn.png");
        // The normal image marks the current page: opaque on it, transparent on the rest, where
        // the number alone shows.
        if (p != 0) normal->setOpacity(0);
        auto* button =
            eng::MenuItemSprite::create(normal, selected, this, menu_selector(RankDialog::onPageSelected));
        button->setCascadeOpacityEnabled(false);
        button->setAnchorPoint(Vec2(0, 0));
        button->setPosition(x0 + kPageStep * p, 40);
        button->setTag(p);
        eng::Label* number = eng::Label::create(std::to_string(p + 1), "fonts/UTMNeoSansIntelBold.ttf", 20);
        number->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2 + 3);
        button->addChild(number, 1);
        m_pageMenu->addChild(button);
        m_pageButtons.push_back(button);
    }
    selectPage(0);
}

void RankDialog::selectPage(int page) {
    for (int i = 0; i < kRows; ++i) {
        // Row 2 of page 1 is entry 1 * 6 + 2 = 8. Rows past the end of the list are hidden, and a
        // negative page hides all six.
        const size_t entry = static_cast<size_t>(page) * kRows + static_cast<size_t>(i);
        const bool shown = page >= 0 && entry < m_list.size();
        m_rows[i]->setVisible(shown);
        if (shown) m_rows[i]->setData(&m_list[entry]);
    }
}

void RankDialog::onPageSelected(eng::Ref* item) {
    for (eng::MenuItemSprite* button : m_pageButtons) {
        const bool tapped = button == item;
        if (eng::Node* normal = button->getNormalImage()) normal->setOpacity(tapped ? 255 : 0);
        if (tapped) selectPage(button->getTag());
    }
}

void RankDialog::close(eng::Ref*) {
    m_closed = true;
    // Removal can drop the last reference to the dialog; this one keeps it alive until the
    // function returns.
    eng::RefPtr<RankDialog> keep(this);
    removeFromParent();
}

bool RankDialog::onTouchBegan(eng::Touch*) {
    return true;
}
