#pragma once

// Game levels of an older feature set; holds nothing.
class GameLevelVO {
public:
    GameLevelVO() {}
};
