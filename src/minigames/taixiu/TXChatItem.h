#pragma once

#include <cstdint>
#include <string>

// One Tai Xiu chat line (commands 8513 and 8514).
struct st_taixiuchatitem {
    int32_t userId = 0;
    std::string name;
    std::string text;
};
