/*
 * Holds the portal's notices and event rewards in class-wide containers and counts those still
 * waiting for the player. updateJSON merges a login answer into the ids and reward flags, while
 * read marks live in the settings store under a key made of player id and notice id.
 * UserVO::userId must therefore be set before marks are read or written, and logout empties the
 * containers but leaves the marks.
 */
#include "com/security/model/NewsVO.h"

#include "com/security/model/TextFormat.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "engine/base/SettingsStore.h"

std::vector<st_newsdata> NewsVO::notifyData;
std::set<int> NewsVO::notifyIds;
std::map<int, bool> NewsVO::event_rewards;
bool NewsVO::isRequestListNotify = false;

void NewsVO::updateJSON(const rapidjson::Value& da) {
    if (const rapidjson::Value* ids = VOJson::array(da, "noti_ids")) {
        for (const rapidjson::Value& id : ids->GetArray()) {
            if (id.IsInt()) notifyIds.insert(id.GetInt());
        }
    }
    if (const rapidjson::Value* rewards = VOJson::object(da, "event_rewards")) {
        for (const auto& m : rewards->GetObject()) {
            int32_t key = 0;
            if (!VOJson::nameToInt(m.name, key)) continue;
            // Anything but a JSON true, such as 1, counts as not taken.
            const bool taken = m.value.IsTrue();
            auto it = event_rewards.find(key);
            if (it == event_rewards.end()) {
                event_rewards.emplace(key, taken);
            } else if (taken) {
                it->second = true;
            }
        }
    }
}

bool NewsVO::isExistId(int id) {
    for (const st_newsdata& n : notifyData) {
        if (n.id == id) return true;
    }
    return false;
}

std::string NewsVO::createKey(const std::string& format, int a, int b) {
    return TextFormat::fill(format, {a, b});
}

void NewsVO::saveNotifyIdKey(int id, bool read) {
    // Player id first, then notice id, as in isReadNotifyId; another order would miss the marks
    // already stored.
    eng::SettingsStore::getInstance()->setBoolForKey(createKey(UserVO::kKeyNotifyId, UserVO::userId, id),
                                                     read);
}

bool NewsVO::isReadNotifyId(int id) {
    return eng::SettingsStore::getInstance()->getBoolForKey(
        createKey(UserVO::kKeyNotifyId, UserVO::userId, id), false);
}

bool NewsVO::isReadNewsId(int id) {
    return isReadNotifyId(id);
}

int NewsVO::getNumNotifysUnread() {
    int n = 0;
    for (int id : notifyIds) {
        if (!isReadNotifyId(id)) ++n;
    }
    return n;
}

int NewsVO::getNumNotifysEvent() {
    int n = 0;
    for (const auto& [id, taken] : event_rewards) {
        if (taken) continue;
        // With {1: false, 2: false, 3: true} the result is 2 for login type 2 and 1 for the
        // others.
        if (id == 1 && UserVO::loginType != 2) continue;
        ++n;
    }
    return n;
}

bool NewsVO::isVoteRate(int id) {
    // find adds nothing, whereas operator[] would create an untaken reward that getNumNotifysEvent
    // then counts.
    auto it = event_rewards.find(id);
    return it != event_rewards.end() && it->second;
}

void NewsVO::logout() {
    notifyData.clear();
    notifyIds.clear();
    event_rewards.clear();
    isRequestListNotify = false;
}
