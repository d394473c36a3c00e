/*
 * Holds the class-wide owner record and derives the tree and plot counts from the land value each
 * time an object arrives.
 */
#include "com/security/model/OwnerVO.h"

#include "com/security/model/VOJson.h"

int OwnerVO::userId = 0;
int OwnerVO::land = 0;
int OwnerVO::maxTreeNum = 2;
int OwnerVO::numLand = 10;

void OwnerVO::updateByJSON(const rapidjson::Value& v) {
    if (!v.IsObject()) return;
    const int n = VOJson::getInt(v, "land", land);
    land = n > 17 ? 17 : n;
    // Example: land 20 is capped to 17, giving 36 trees and 50 plots.
    maxTreeNum = 2 * land + 2;
    numLand = 2 * (land + 8);
    userId = VOJson::getInt(v, "userId", userId);
}

void OwnerVO::reset() {
    userId = 0;
    land = 0;
    maxTreeNum = 2;
    numLand = 10;
}
