/*
 * Shows the player's mail box: a table of titles whose rows open a detail view. Building the box
 * ends with requestListTitle, which either reuses the shared EmailVO::emailData or fetches it; the
 * answer is merged into that list, and the table reads its rows straight from it. A touched row
 * goes through requestDetail, which opens a mail already loaded at once and otherwise fetches its
 * body, stores it in the shared list and then opens it. While a request runs, a spinner shows and
 * the table takes no touches.
 */
#include "services/EmailView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/HeaderLayout.h"
#include "services/EmailDetailView.h"
#include "services/EmailItem.h"
#include "services/PopupScale.h"
#include "services/PortalSpinner.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr float kPanelWidth = 1180;
constexpr float kPanelHeight = 660;

// The pointer leads into the shared list itself, so writes through it are kept there. Use it
// before the list changes, as growth can move the entries.
st_emaildata* findMail(int id) {
    for (st_emaildata& mail : EmailVO::emailData)
        if (mail.id == id) return &mail;
    return nullptr;
}

// A signed request of the mail service answered to the box.
void sendMail(EmailView* box, const char* method, int newId, eng::SEL_HttpResponse selector) {
    eng::RefPtr<ApiPortal> api;
    api.reset(new ApiPortal());
    // The new object starts with one reference and reset adds another. Dropping the first leaves
    // the RefPtr as this function's only hold, released on return.
    api->release();
    api->setPath(ApiPortal::kPathMail);
    api->setMethodName(method);
    // A negative id means no parameter: the list request passes -1.
    if (newId >= 0) api->putParams("new_id", std::to_string(newId));
    api->sendRequest(box, selector);
}
// A refused request the player started: the portal's words, or the session's end on -7.
void showRefusal(const ApiPortalAnswer& answer) {
    DialogUtil::showMessageDialog(answer.ec == -7 ? ConfigLoader::getInstance()->CFS("c_m1012") : answer.msg);
}
}  // namespace

EmailView* EmailView::create(HeaderLayout* header) {
    auto* view = new EmailView();
    if (!view->initWithHeader(header)) {
        delete view;
        // A failed init is deleted directly, as the view has not yet been handed to the
        // autorelease pool.
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool EmailView::initWithHeader(HeaderLayout* header) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), win.width, win.height)) return false;
    m_header.reset(header);
    setAnchorPoint(Vec2(0, 0));
    setPosition(0, 0);
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);

    m_panel = eng::Scale9Sprite::create("txbg.png");
    m_panel->setContentSize(eng::Size(kPanelWidth, kPanelHeight));
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    m_empty = LabelUtil::createLabelUtil(ConfigLoader::getInstance()->CFS("t_m42").c_str(), 32,
                                         Color3B(255, 255, 255), eng::Size(614, 0),
                                         "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_empty) return false;
    m_empty->setPosition(kPanelWidth / 2, kPanelHeight / 2);
    // Hidden until it is known that there are no mails, so the text does not flash up during
    // loading.
    m_empty->setVisible(false);
    m_panel->addChild(m_empty, 5);

    // The box is both data source and delegate of the table. The height is 660 / 2 + 170 = 500, so
    // from y 40 it ends at 540, below the title picture centred at 605.
    m_table = eng::TableView::create(this, eng::Size(EmailItem::kWidth, kPanelHeight / 2 + 170));
    m_table->setDelegate(this);
    m_table->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setAnchorPoint(Vec2(0, 0));
    m_table->setPosition(15, 40);
    m_table->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(m_table, 2);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // Layer, table and menu each get their own priority, in steps of one, because the layer itself
    // claims every touch it is offered.
    menu->setTouchPriority(kTouchPriority - 2);
    m_panel->addChild(menu, 10);
    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage("napthe/bt_close.png", this,
                                                                   menu_selector(EmailView::onClickClose));
    if (!close) return false;
    close->setAnchorPoint(Vec2(0.5f, 0.5f));
    close->setPosition(1000, 600);
    menu->addChild(close);
    // The title picture is optional: the box opens without it, whereas a missing close button
    // makes init fail.
    if (eng::Sprite* title = eng::Sprite::create("email/text_hopThu.png")) {
        title->setPosition(kPanelWidth / 2, kPanelHeight - 55);
        m_panel->addChild(title, 3);
    }
    // Runs after the widgets are built, because both of its paths use m_table and a list already
    // fetched also uses m_empty.
    requestListTitle();
    PopupScale::fitWide(m_panel);
    return true;
}

void EmailView::show() {
    SoundManager::playShowWindow();
    setVisible(true);
}

void EmailView::onShowLoad(bool show) {
    // Rows are locked while the spinner shows, so a second tap cannot start another request. Each
    // call with true needs a later one with false, or the list stays locked.
    m_table->setTouchEnabled(!show);
    const eng::Size size = getContentSize();
    PortalSpinner::toggle(this, show, size.width / 2, size.height / 2);
}

void EmailView::requestListTitle() {
    // The flag lives in EmailVO and not in the box, so a box opened again fills itself from the
    // shared list without a request.
    if (EmailVO::isRequestListEmail) {
        m_empty->setVisible(EmailVO::emailData.empty());
        onShowLoad(false);
        m_table->reloadData();
        return;
    }
    onShowLoad(true);
    sendMail(this, "get_news", -1, httpresponse_selector(EmailView::onListTitleResponse));
}

void EmailView::onListTitleResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // Comes before the checks, so the failure paths unlock the table too.
    onShowLoad(false);
    ApiPortalAnswer answer;
    if (!answer.read(response, "EmailView: get_news")) {
        DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("c_m12a"));
        return;
    }
    // The player opened the box: a refusal is said, not swallowed.
    if (answer.ec != 0) {
        showRefusal(answer);
        return;
    }
    const rapidjson::Value& rows = answer.da();
    size_t count = 0;
    if (rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            // Entries that are not objects are skipped and not counted, so an answer holding
            // nothing else is treated as empty.
            if (!row.IsObject()) continue;
            ++count;
            st_emaildata mail;
            mail.id = VOJson::getInt(row, "id");
            mail.title = VOJson::getString(row, "title");
            mail.status = VOJson::getInt(row, "status");
            // A known id is updated in place, so a mail that is already listed gets no second row.
            if (EmailVO::isExistId(mail.id)) {
                EmailVO::updateEmailDataTitle(mail.id, mail);
            } else {
                EmailVO::emailData.push_back(mail);
            }
        }
    }
    if (count == 0) {
        m_empty->setVisible(true);
    } else {
        m_table->reloadData();
    }
    // Reached only by an accepted answer, even one without rows. After a failed or refused request
    // the flag is left as it was, and the next box opened asks again.
    EmailVO::isRequestListEmail = true;
}

void EmailView::requestDetail(int id) {
    // Locked before the lookup. Both paths settle it through onShowLoad: a loaded mail unlocks the
    // table at once, a request keeps it locked until the answer.
    m_table->setTouchEnabled(false);
    const st_emaildata* mail = findMail(id);
    if (mail != nullptr && mail->isLoadDetail) {
        openDetail(id);
        onShowLoad(false);
        return;
    }
    onShowLoad(true);
    sendMail(this, "get_news_detail", id, httpresponse_selector(EmailView::onDetailResponse));
}

void EmailView::openDetail(int id) {
    const st_emaildata* mail = findMail(id);
    if (mail == nullptr) return;
    EmailDetailView* detail = EmailDetailView::create();
    if (detail == nullptr) return;
    detail->setContent(*mail);
    // As a child of the box, the detail view goes away with it.
    addChild(detail, kDetailZ);
    if (m_selectedRow >= 0)
        if (auto* row = dynamic_cast<EmailItem*>(m_table->cellAtIndex(static_cast<unsigned>(m_selectedRow))))
            row->setReadState();
}

void EmailView::onDetailResponse(eng::HttpClient*, eng::HttpResponse* response) {
    onShowLoad(false);
    ApiPortalAnswer answer;
    if (!answer.read(response, "EmailView: get_news_detail")) {
        DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("c_m12a"));
        return;
    }
    // The player chose the mail: a refusal is said, as for the list.
    if (answer.ec != 0) {
        showRefusal(answer);
        return;
    }
    const rapidjson::Value& da = answer.da();
    if (!da.IsObject()) return;
    // The mail is found by the id in the answer, not by the row last touched; an answer whose id
    // is not in the list is dropped.
    st_emaildata* mail = findMail(VOJson::getInt(da, "id"));
    if (mail == nullptr) return;
    mail->desc = VOJson::getString(da, "desc");
    // From now on requestDetail opens this mail from the list without asking the portal.
    mail->isLoadDetail = true;
    mail->pin = VOJson::getString(da, "pin");
    mail->seri = VOJson::getString(da, "seri");
    mail->type = VOJson::getInt(da, "type");
    mail->vendor = VOJson::getInt(da, "vendor");
    mail->status = VOJson::getInt(da, "status");
    // Opened only after all fields are stored, because the detail view takes its content from this
    // entry and decides on the card button by its type.
    openDetail(mail->id);
    // The header may be absent, in which case there is no count to refresh.
    if (HeaderLayout* header = m_header.get()) header->reloadEventNum();
}

void EmailView::onClickClose(eng::Ref*) {
    SoundManager::playCloseWindow();
    removeFromParent();
}

bool EmailView::onTouchBegan(eng::Touch*) {
    // Claims every touch offered to the layer, so what lies under the box does not react.
    return true;
}

eng::Size EmailView::cellSizeForTable(eng::TableView*) {
    return eng::Size(EmailItem::kWidth, EmailItem::kHeight);
}

eng::TableViewCell* EmailView::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    // A cell that scrolled out is used again when there is one; otherwise the cast gives null and
    // a new row is made.
    auto* item = dynamic_cast<EmailItem*>(table->dequeueCell());
    if (item == nullptr) item = EmailItem::create();
    // The index is checked against the list as it is now, because the list is shared and can
    // differ from what the table last counted.
    if (item != nullptr && idx < EmailVO::emailData.size()) item->setData(EmailVO::emailData[idx]);
    return item;
}

unsigned EmailView::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(EmailVO::emailData.size());
}

void EmailView::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    SoundManager::playButtonClick();
    if (cell == nullptr || cell->getIdx() >= EmailVO::emailData.size()) return;
    // Stored before requestDetail, which may open the mail at once and then needs the row to mark
    // it as read.
    m_selectedRow = static_cast<int>(cell->getIdx());
    requestDetail(EmailVO::emailData[cell->getIdx()].id);
}

void EmailView::tableCellHighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* item = dynamic_cast<EmailItem*>(cell)) item->setHighlight(true);
}

void EmailView::tableCellUnhighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* item = dynamic_cast<EmailItem*>(cell)) item->setHighlight(false);
}
