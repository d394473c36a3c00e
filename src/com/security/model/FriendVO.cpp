/*
 * Turns the host's friend list into sorted rows and answers lookups on them by user id.
 * updateByJSON builds a complete new list aside and replaces the shared one only at the end, so a
 * rejected text leaves the old rows readable. The lookups are plain linear scans.
 */
#include "com/security/model/FriendVO.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/TextFormat.h"
#include "com/security/model/VOJson.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"

std::vector<st_FriendObj> FriendVO::friends;
bool FriendVO::IS_FRIEND_OF_ADMIN = false;

std::string FriendVO::avatarUrlOf(const std::string& username) {
    // The name is escaped first, so characters with a meaning in links cannot change the filled
    // template.
    return TextFormat::fill(ModuleSettings::kAvatarUrlTemplate, {eng::HttpClient::escape(username)});
}

bool FriendVO::updateByJSON(const std::string& text) {
    rapidjson::Document doc;
    if (!VOJson::parse(text, doc, "FriendVO")) return false;
    if (!doc.IsArray()) {
        ENG_LOGW("FriendVO: friend list dropped: not a JSON array");
        return false;
    }
    std::vector<st_FriendObj> rows;
    st_FriendObj admin;
    admin.id = kAdminId;
    admin.username = "lumex";
    admin.displayName = ConfigLoader::getInstance()->CFS("c_m0");
    admin.avatarUrl = avatarUrlOf(admin.username);
    admin.exp = 506148600;
    admin.level = 500;
    // Goes in before the friends are read, so an accepted empty array still gives one row.
    rows.push_back(admin);
    for (const rapidjson::Value& item : doc.GetArray()) {
        if (!item.IsObject()) continue;
        st_FriendObj row;
        row.id = VOJson::getInt(item, "id");
        if (row.id == kAdminId) {
            IS_FRIEND_OF_ADMIN = true;
            // Skipped because this row is already in the list; adding it would list the id twice.
            continue;
        }
        row.displayName = VOJson::getString(item, "displayname");
        row.username = VOJson::getString(item, "username");
        row.avatarUrl = avatarUrlOf(row.username);
        row.exp = VOJson::getInt64(item, "exp");
        row.level = ConfigLoader::getLevelByExp(row.exp);
        rows.push_back(std::move(row));
    }
    // Sorting starts at the second row to keep the administrator first. Equal levels keep the
    // answer's order: levels 3, 7, 7 become 7, 7, 3.
    std::stable_sort(rows.begin() + 1, rows.end(),
                     [](const st_FriendObj& a, const st_FriendObj& b) { return a.level > b.level; });
    // Numbered after the sort, so index is the final position.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].index = static_cast<int>(i);
    friends = std::move(rows);
    return true;
}

st_FriendObj FriendVO::getUser(int id) {
    for (const st_FriendObj& row : friends)
        if (row.id == id) return row;
    return st_FriendObj();
}

std::string FriendVO::getNameByUserId(int id) {
    for (const st_FriendObj& row : friends)
        if (row.id == id) return row.displayName;
    return "Nguoi la";
}
