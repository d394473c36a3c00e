#pragma once

// Base of the table controllers. A controller has one owner, its game's listener (the
// class-wide `gameController` pointer); the lobby dispatcher frees it when the server confirms
// leaving or the connection is lost.
class BaseController {
public:
    BaseController() = default;
    virtual ~BaseController() = default;
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;
};
