#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

// One portal mail.
struct st_emaildata {
    int id = 0;
    int type = 0;       // "type"; 2: the mail carries a prepaid card
    std::string title;  // "title"
    std::string desc;   // "desc"
    std::string extra;  // not used by the client
    std::string pin;    // "pin" (secret: never logged)
    std::string seri;   // "seri"
    int status = 0;     // 0 unread, -1 read
    int vendor = 0;     // "vendor"
    bool isLoadDetail = false;
};

// Mail records, class-wide.
class EmailVO {
public:
    EmailVO() {}

    static std::vector<st_emaildata> emailData;
    static bool isRequestListEmail;  // list fetched in this run

    // The login answer's "da": a record {id, status} for every new id of "news".
    static void updateJSON(const rapidjson::Value& da);
    // The mail-list answer's rows {id, title, status}: new ids appended, then every
    // record sorted by id, highest first.
    static void updateTileList(const rapidjson::Value& list);
    static void updateEmailDataTitle(int id, const st_emaildata& mail);
    static void updateEmailDataDes(int id, const st_emaildata& mail);
    static int getNumEmailUnread();
    static bool isReadEmailId(int id);
    static bool isExistId(int id);
    static std::string createKey(const std::string& format, int a, int b);
    static bool compareEmail(const st_emaildata& a, const st_emaildata& b) { return a.id > b.id; }
    static void logout();

private:
    static st_emaildata* find(int id);
};
