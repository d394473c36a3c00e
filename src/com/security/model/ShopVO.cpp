/*
 * Builds a fixed list for the code on each call, so the caller owns the result; ids restart at 1
 * in each list.
 */
#include "com/security/model/ShopVO.h"

std::vector<st_ShopItem> ShopVO::getShopsByCode(int code) {
    if (code == 1)
        return {
            {1, "Viettel", ""}, {2, "Mobifone", ""}, {3, "Vinaphone", ""}, {4, "Gate", ""}, {5, "VTC", ""}};
    if (code == 2)
        return {{1, "Pack 1", "$0.99"}, {2, "Pack 2", "$1.99"},  {3, "Pack 3", "$4.99"},
                {4, "Pack 4", "$9.99"}, {5, "Pack 5", "$19.99"}, {6, "Pack 6", "$44.99"}};
    return {};
}
