#pragma once

// A screen that shows the player's name, gold and avatar, told to read them again.
class HeaderProfileDelegate {
public:
    virtual ~HeaderProfileDelegate() = default;

    virtual void reloadProfile() = 0;
};
