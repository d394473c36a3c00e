/*
 * Holds the table's small state and answers the eat check, for which it leans on ChanCardRules.
 * The chair methods check the index before touching the arrays.
 */
#include "games/chan/rules/ChanGameLogic.h"

#include <algorithm>

#include "games/chan/rules/ChanCardRules.h"

bool ChanGameLogic::checkCanEat(int selected, int last) {
    // Together the two tests mean an equal number on two real cards. Face 0 alone has number 0, so
    // it pairs only with itself.
    return ChanCardRules::isCa(selected, last) || ChanCardRules::isChan(selected, last);
}

const char* ChanGameLogic::getErrorMessageByErrorCode(int code) {
    static const char* const texts[] = {
        "Ăn lại quân đã đánh", "Xé cạ ăn cạ",      "Treo tranh",      "Bỏ chắn ăn cạ",
        "Bỏ chắn ăn chắn",     "Bỏ cạ ăn cạ",      "Lấy chắn câu cạ", "Đánh đi 1 cạ ăn cạ mới",
        "Bỏ chắn đánh chắn",   "Đánh đôi cạ",      "Đánh đôi chắn",   "Ăn chắn đánh chắn",
        "Ăn chọn cạ",          "Ăn cạ chuyên chờ",
    };
    if (code < 1 || code > 14) return "";
    // Codes start at 1, so code 1 reads entry 0; the bound 14 must follow the table's length.
    return texts[code - 1];
}

void ChanGameLogic::reset() {
    *this = ChanGameLogic();
}

int ChanGameLogic::getPlayerNum() const {
    return static_cast<int>(std::count(areas_.begin(), areas_.end(), true));
}

void ChanGameLogic::setHasArea(int chair, bool has) {
    if (validChair(chair)) areas_[static_cast<std::size_t>(chair)] = has;
}

void ChanGameLogic::setStatus(int chair, std::uint8_t status) {
    if (validChair(chair)) statuses_[static_cast<std::size_t>(chair)] = status;
}

std::uint8_t ChanGameLogic::getStatus(int chair) const {
    return validChair(chair) ? statuses_[static_cast<std::size_t>(chair)] : 0;
}
