/*
 * Merges the mails named by the login answer and by the mail-list answer into one list, with one
 * record per id. An id already held keeps its record; title and description are filled in later
 * through the update methods.
 */
#include "com/security/model/EmailVO.h"

#include <algorithm>

#include "com/security/model/TextFormat.h"
#include "com/security/model/VOJson.h"

std::vector<st_emaildata> EmailVO::emailData;
bool EmailVO::isRequestListEmail = false;

namespace {

// A row needs an int id; rows without one are skipped.
bool readRow(const rapidjson::Value& row, st_emaildata& out, bool withTitle) {
    const rapidjson::Value* id = VOJson::member(row, "id");
    if (!id || !id->IsInt()) return false;
    out.id = id->GetInt();
    out.status = VOJson::getInt(row, "status", 0);
    if (withTitle) out.title = VOJson::getString(row, "title");
    return true;
}

}  // namespace

// The pointer leads into the vector, so it is good only until the next append, sort or clear.
st_emaildata* EmailVO::find(int id) {
    for (st_emaildata& m : emailData) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

void EmailVO::updateJSON(const rapidjson::Value& da) {
    const rapidjson::Value* news = VOJson::array(da, "news");
    if (!news) return;
    for (const rapidjson::Value& row : news->GetArray()) {
        st_emaildata mail;
        // An id repeated within one answer is also dropped, since its first row is already in the
        // list.
        if (readRow(row, mail, false) && !isExistId(mail.id)) emailData.push_back(mail);
    }
}

void EmailVO::updateTileList(const rapidjson::Value& list) {
    if (!list.IsArray()) return;
    for (const rapidjson::Value& row : list.GetArray()) {
        st_emaildata mail;
        if (readRow(row, mail, true) && !isExistId(mail.id)) emailData.push_back(mail);
    }
    // Sorts the records from the login answer too, which updateJSON appends unsorted.
    std::stable_sort(emailData.begin(), emailData.end(), compareEmail);
}

void EmailVO::updateEmailDataTitle(int id, const st_emaildata& mail) {
    // An unknown id is ignored, and only the title is taken from mail.
    if (st_emaildata* m = find(id)) m->title = mail.title;
}

void EmailVO::updateEmailDataDes(int id, const st_emaildata& mail) {
    if (st_emaildata* m = find(id)) m->desc = mail.desc;
}

int EmailVO::getNumEmailUnread() {
    return static_cast<int>(std::count_if(emailData.begin(), emailData.end(),
                                          [](const st_emaildata& m) { return m.status == 0; }));
}

bool EmailVO::isReadEmailId(int id) {
    const st_emaildata* m = find(id);
    // An unknown id counts as not read.
    return m && m->status == -1;
}

bool EmailVO::isExistId(int id) {
    return find(id) != nullptr;
}

std::string EmailVO::createKey(const std::string& format, int a, int b) {
    return TextFormat::fill(format, {a, b});
}

void EmailVO::logout() {
    emailData.clear();
    // Reset along with the records, or an empty list would still pass as fetched.
    isRequestListEmail = false;
}
