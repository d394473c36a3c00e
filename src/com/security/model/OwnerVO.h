#pragma once

#include <rapidjson/document.h>

// The owner of the farm of an older feature set, class-wide; read by nothing in the running
// client.
class OwnerVO {
public:
    OwnerVO() {}

    static int userId;
    static int land;
    static int maxTreeNum;
    static int numLand;

    // Takes "userId" and "land" (capped at 17, with the tree and plot counts that follow from it)
    // when v is an object.
    static void updateByJSON(const rapidjson::Value& v);
    // Start values, as a fresh process has them.
    static void reset();
};
