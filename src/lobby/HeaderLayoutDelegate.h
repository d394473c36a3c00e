#pragma once

// The lobby, told of the header bar's back button and of a logout it asks for.
class HeaderLayoutDelegate {
public:
    virtual ~HeaderLayoutDelegate() = default;

    virtual void onQuit() = 0;
    virtual void onLogout() = 0;
};
