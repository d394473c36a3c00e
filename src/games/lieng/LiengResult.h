#pragma once

// What a seat shows of a hand's result.
struct LiengResult {
    bool winner = false;
    int handKind = 4;
};
