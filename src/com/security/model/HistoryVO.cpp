/*
 * Converts a history answer into typed rows, built in a local list that replaces the shared one
 * only when complete.
 */
#include "com/security/model/HistoryVO.h"

#include "com/security/model/VOJson.h"
#include "engine/base/Log.h"

std::vector<st_History> HistoryVO::data;

bool HistoryVO::updateByJSON(const rapidjson::Value& list) {
    if (!list.IsArray()) {
        ENG_LOGW("HistoryVO: bad history answer: not a list");
        return false;
    }
    std::vector<st_History> rows;
    rows.reserve(list.Size());
    for (const rapidjson::Value& v : list.GetArray()) {
        // Entries that are not objects are skipped, so there can be fewer rows than list entries.
        if (!v.IsObject()) continue;
        st_History row;
        row.id = VOJson::getInt(v, "id");
        row.item_id = VOJson::getInt(v, "item_id");
        row.vendor_id = VOJson::getInt(v, "vendor_id");
        row.pin = VOJson::getString(v, "pin");
        row.serial = VOJson::getString(v, "serial");
        row.status = VOJson::getInt(v, "status");
        row.created_time = VOJson::getString(v, "created_time");
        row.modified_time = VOJson::getString(v, "modified_time");
        row.expire = VOJson::getString(v, "expire");
        rows.push_back(std::move(row));
    }
    // An empty list also gets here and clears the history; the old rows are freed on return.
    data.swap(rows);
    return true;
}
