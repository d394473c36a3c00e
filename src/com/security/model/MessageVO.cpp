/*
 * Collects notices for a ticker from two sources, batches handed to addMessages and an HTTP poll
 * answered in onResponse; both go through addMessage, which filters them. Accepted notices wait in
 * the prepared list, move to the running list when the ticker asks, and are freed when it removes
 * them. Separately, startLoadMessage rebuilds the configuration's notices, whose read flags live
 * in the settings store. Both parts report to the same delegate, if one is set.
 */
#include "com/security/model/MessageVO.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/TextFormat.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"

namespace {

MessageVO* s_instance = nullptr;

// A JSON number as int: integers as they are, other finite numbers cut towards zero; 0 otherwise.
int32_t numberToInt(const rapidjson::Value* v) {
    if (!v || !v->IsNumber()) return 0;
    if (v->IsInt()) return v->GetInt();
    const double d = v->GetDouble();
    // The range is tested before the cast because converting an out-of-range double to an integer
    // is undefined. So 3.9 gives 3, -3.9 gives -3 and 3e9 gives 0.
    if (!std::isfinite(d) || d < std::numeric_limits<int32_t>::min() ||
        d > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(d);
}

// Components the array lacks keep the default of st_NotifyColor: a one-element array sets red
// only.
st_NotifyColor colorOf(const rapidjson::Value* rgb) {
    st_NotifyColor c;
    if (!rgb || !rgb->IsArray()) return c;
    const rapidjson::SizeType n = rgb->Size();
    if (n > 0) c.r = static_cast<uint8_t>(numberToInt(&(*rgb)[0]));
    if (n > 1) c.g = static_cast<uint8_t>(numberToInt(&(*rgb)[1]));
    if (n > 2) c.b = static_cast<uint8_t>(numberToInt(&(*rgb)[2]));
    return c;
}

std::unique_ptr<st_NotifyMessage2> noticeOf(const rapidjson::Value& item) {
    auto notice = std::make_unique<st_NotifyMessage2>();
    notice->id = numberToInt(VOJson::member(item, "id"));
    notice->time = numberToInt(VOJson::member(item, "time"));
    notice->formatText = VOJson::getString(item, "formatText");
    notice->normalColor = colorOf(VOJson::array(item, "normalColor"));
    if (const rapidjson::Value* elements = VOJson::array(item, "elements")) {
        for (const rapidjson::Value& e : elements->GetArray())
            notice->elements.push_back(VOJson::asString(e));
    }
    if (const rapidjson::Value* colors = VOJson::array(item, "colors")) {
        // An entry that is not an array still adds a default colour, so the later colours keep
        // their positions.
        for (const rapidjson::Value& c : colors->GetArray()) notice->colors.push_back(colorOf(&c));
    }
    return notice;
}

}  // namespace

MessageVO* MessageVO::getInst() {
    if (!s_instance) s_instance = new MessageVO();
    return s_instance;
}

void MessageVO::destroyInstance() {
    if (!s_instance) return;
    MessageVO* old = s_instance;
    // Cleared before the release, so a getInst() call from then on makes a new object and cannot
    // return the old one. The poll tick is unscheduled first so that none stays aimed at the old
    // object.
    s_instance = nullptr;
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(old);
    old->release();
}

bool MessageVO::hasId(const NoticeList& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& n) { return n->id == id; });
}

void MessageVO::addMessage(std::unique_ptr<st_NotifyMessage2> notice) {
    // A notice refused here is freed on return, as the caller has given up ownership.
    if (!notice || !m_allowed) return;
    // A notice already on its way to the screen is not shown twice.
    if (hasId(m_running, notice->id) || hasId(m_prepared, notice->id)) return;
    m_prepared.push_back(std::move(notice));
}

void MessageVO::addMessages(std::vector<st_NotifyMessage2> notices) {
    if (!m_allowed) return;
    for (st_NotifyMessage2& n : notices) addMessage(std::make_unique<st_NotifyMessage2>(std::move(n)));
    // Called once for the whole batch, even if every notice was a duplicate; the delegate has to
    // look at the prepared list itself.
    if (m_delegate) m_delegate->onMessageLoaded();
}

void MessageVO::onScheduleNotiText() {
    // Requested here because the tick sends nothing until its countdown has run out. Starting does
    // not reset the countdown, so it goes on from its last value.
    requestHttpHistoryMinipoker();
    eng::Director::getInstance()->getScheduler()->schedule(this, schedule_selector(MessageVO::onPollTick),
                                                           kTickSeconds, eng::Scheduler::kRepeatForever, 0,
                                                           false);
}

void MessageVO::unScheduleNoTiText() {
    eng::Director::getInstance()->getScheduler()->unschedule(schedule_selector(MessageVO::onPollTick), this);
}

void MessageVO::onPollTick(float dt) {
    // The countdown goes on falling while notices are off. If it has passed zero by then, the
    // first tick after they are allowed again goes straight on to the connection check.
    m_countdown -= dt;
    if (m_countdown > 0 || !m_allowed) return;
    // The game server delivers notices itself, except over a mini-game connection other than
    // Mini Poker's.
    SocketEV* socket = SocketEV::getInstance();
    const bool noConnection = socket->getListener() == nullptr;
    // With a listener set, game id "Minipoker" makes this false and nothing is requested, while
    // another mini-game makes it true.
    const bool miniGame = socket->getGameId() != "Minipoker" && socket->isMiniGame();
    if (noConnection || miniGame) requestHttpHistoryMinipoker();
    // Restarted even when no request was sent, so the connection is looked at again a minute
    // later.
    m_countdown = kPollSeconds;
}

void MessageVO::requestHttpHistoryMinipoker() {
    const std::string& format = ApiPortal::domainApi;
    if (format.empty()) {
        ENG_LOGW("MessageVO: notice list not requested: no address");
        return;
    }
    eng::HttpRequest* request = eng::HttpRequest::create();
    // The address is a template whose slot takes the user's token, escaped for use in a link.
    request->setUrl(TextFormat::fill(format, {eng::HttpClient::escape(UserVO::getToken())}));
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag("news_list");
    request->setResponseCallback(this, httpresponse_selector(MessageVO::onResponse));
    eng::HttpClient::getInstance()->send(request);
}

void MessageVO::onResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    // A failure leaves both lists as they are; there is no retry here, the next poll asks again.
    if (!response || !response->isSucceed()) {
        ENG_LOGI("MessageVO: notice list failed: %d", response ? response->getResponseCode() : 0);
        return;
    }
    rapidjson::Document doc;
    if (!VOJson::parse(response->getResponseDataString(), doc, "MessageVO")) return;
    const rapidjson::Value* ec = VOJson::member(doc, "ec");
    if (!ec || !ec->IsInt()) {
        ENG_LOGW("MessageVO: notice list answer without ec");
        return;
    }
    // The list in "da" is read only when ec is the integer 0.
    if (ec->GetInt() != 0) {
        ENG_LOGI("MessageVO: notice list refused: ec %d", ec->GetInt());
        return;
    }
    if (const rapidjson::Value* da = VOJson::array(doc, "da")) {
        for (const rapidjson::Value& item : da->GetArray()) {
            if (item.IsObject()) addMessage(noticeOf(item));
        }
    }
    if (m_delegate) m_delegate->onMessageLoaded();
}

std::vector<st_NotifyMessage2*> MessageVO::movePreparedToRunning() {
    std::vector<st_NotifyMessage2*> moved;
    moved.reserve(m_prepared.size());
    for (auto& n : m_prepared) {
        // The pointer is taken before the move, which leaves n empty. It stays valid when
        // m_running grows, since the vector moves only the owning pointers, and ends with
        // removeRunningMessage.
        moved.push_back(n.get());
        m_running.push_back(std::move(n));
    }
    m_prepared.clear();
    return moved;
}

bool MessageVO::removeRunningMessage(const st_NotifyMessage2* notice) {
    // Compares the address, not the id, so the caller must pass a pointer it got from
    // movePreparedToRunning. After a true result that pointer is dangling.
    auto it = std::find_if(m_running.begin(), m_running.end(),
                           [notice](const auto& n) { return n.get() == notice; });
    if (it == m_running.end()) return false;
    m_running.erase(it);
    return true;
}

bool MessageVO::checkIsExist(const st_NotifyMessage2& notice) const {
    return hasId(m_running, notice.id);
}

std::string MessageVO::getMessageKey(int id) {
    return TextFormat::fill(UserVO::kKeyMessage, {id});
}

void MessageVO::startLoadMessage() {
    m_all.clear();
    m_unread.clear();
    const rapidjson::Value* news = ConfigLoader::getInstance()->getNews();
    if (news && news->IsObject()) {
        eng::SettingsStore* settings = eng::SettingsStore::getInstance();
        for (const auto& member : news->GetObject()) {
            const rapidjson::Value& item = member.value;
            if (!item.IsObject()) continue;
            st_NotifyMessage notice;
            notice.id = numberToInt(VOJson::member(item, "id"));
            notice.name = VOJson::getString(item, "name");
            notice.path = VOJson::getString(item, "path");
            notice.des = VOJson::getString(item, "des");
            notice.url = VOJson::getString(item, "url");
            notice.read = settings->getBoolForKey(getMessageKey(notice.id), false);
            // The unread list gets its own copy, made before the next line moves the notice away.
            if (!notice.read) m_unread.push_back(notice);
            m_all.push_back(std::move(notice));
        }
    }
    // Reached without any news too, so the delegate is told about an empty list as well.
    onLoadMessageComplete();
}

void MessageVO::onLoadMessageComplete() {
    m_loaded = true;
    if (m_delegate) m_delegate->onMessageLoaded();
}

void MessageVO::markAsRead(const st_NotifyMessage& notice) {
    auto it = std::find_if(m_unread.begin(), m_unread.end(),
                           [&notice](const st_NotifyMessage& n) { return n.id == notice.id; });
    if (it != m_unread.end()) m_unread.erase(it);
    // startLoadMessage reads this key back, so the notice stays read after the lists are rebuilt.
    eng::SettingsStore::getInstance()->setBoolForKey(getMessageKey(notice.id), true);
    // m_all holds separate copies, so the flag has to be set there too.
    for (st_NotifyMessage& n : m_all) {
        if (n.id == notice.id) n.read = true;
    }
    if (m_delegate) m_delegate->onMessageChange();
}

void MessageVO::onMessageNotiText() {
    if (m_delegate) m_delegate->onMessageLoaded();
}
