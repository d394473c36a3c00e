#pragma once

#include <string>
#include <vector>

#include "com/security/model/RankVO.h"

// Reads the two top-gold answers of the portal web host. A body that is not a JSON object, or
// lacks its array, is refused (false, `out` untouched); an element that is not an object is
// skipped; a missing or mistyped member takes its default.
class RankParser {
public:
    // The list of one game: "data" of {id, name, gold, avt}; the id is the row's rank and user.
    static bool parseTopGame(const std::string& body, std::vector<st_Rank>& out);
    // The overall list: "row" of {uid, name, gold, avtId, avtUrl}; avatar 0 reads as 1.
    static bool parseTopGold(const std::string& body, std::vector<st_Rank>& out);
};
