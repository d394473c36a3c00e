#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

// One payment or prize-exchange row.
struct st_History {
    int id = 0;
    int item_id = 0;  // the award id
    int vendor_id = 0;
    std::string pin;  // secret: never logged
    std::string serial;
    int status = 0;
    std::string created_time;
    std::string modified_time;
    std::string expire;
};

// The last history answer, class-wide.
class HistoryVO {
public:
    HistoryVO() {}

    static std::vector<st_History> data;

    // Replaces `data` with the rows of the answer's list; a value that is not a list
    // changes nothing.
    static bool updateByJSON(const rapidjson::Value& list);
};
