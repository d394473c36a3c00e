#pragma once

#include <rapidjson/document.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// One portal notice.
struct st_newsdata {
    int id = 0;
    int type = 0;        // not used by the client
    std::string title;   // "title"
    std::string desc;    // "desc"
    std::string link;    // "link"
    std::string extra1;  // not used by the client
    std::string extra2;  // not used by the client
    bool isLoadDetail = false;
    std::string fid;  // page id ("fid"); "" or "-1" opens the link as an address
};

// Notice ids, notice records and event-reward flags, class-wide.
class NewsVO {
public:
    NewsVO() {}

    static std::vector<st_newsdata> notifyData;
    static std::set<int> notifyIds;            // ids from the login answers, each once
    static std::map<int, bool> event_rewards;  // reward id -> taken
    static bool isRequestListNotify;           // list fetched in this run

    // The login answer's "da": adds the ints of "noti_ids" and the flags of the object
    // "event_rewards" (decimal member names; a reward once taken stays taken).
    static void updateJSON(const rapidjson::Value& da);
    static bool isExistId(int id);
    static std::string createKey(const std::string& format, int a, int b);
    // Stores the read mark of notice `id` for the signed-in player.
    static void saveNotifyIdKey(int id, bool read);
    static bool isReadNotifyId(int id);
    static bool isReadNewsId(int id);
    static int getNumNotifysUnread();
    // Rewards not yet taken; reward 1 counts only for a social-network account.
    static int getNumNotifysEvent();
    static bool isVoteRate(int id);
    static void logout();
};
