#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One row of the friend list.
struct st_FriendObj {
    int index = 0;
    int id = 0;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    int64_t exp = 0;
    int level = 0;
};

// The friend list the host hands over with its cache answer (type 9): the administrator's row
// first, then the friends by level, highest first. Class-wide; nothing on screen reads it.
class FriendVO {
public:
    static constexpr int kAdminId = 69382350;

    static std::vector<st_FriendObj> friends;
    // The administrator's id was among the answer's friends.
    static bool IS_FRIEND_OF_ADMIN;

    // Rebuilds the list from a JSON array of {id, "displayname", "username", "exp"}; a text that
    // is not such an array leaves the list as it was.
    static bool updateByJSON(const std::string& text);
    // A copy of the user's row, or a placeholder row (id 0) when the user is not listed.
    static st_FriendObj getUser(int id);
    // The user's display name, or "Nguoi la".
    static std::string getNameByUserId(int id);
    // The avatar link of a user name.
    static std::string avatarUrlOf(const std::string& username);
};
