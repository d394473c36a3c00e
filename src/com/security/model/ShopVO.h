#pragma once

#include <string>
#include <vector>

// One item of the sample shop.
struct st_ShopItem {
    int id = 0;
    std::string name;
    std::string price;
};

// The sample shop of an older feature set; read by nothing in the running client.
class ShopVO {
public:
    ShopVO() {}

    // Code 1: the five card items; code 2: the six priced packs; any other code: none.
    static std::vector<st_ShopItem> getShopsByCode(int code);
};
