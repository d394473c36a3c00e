#pragma once

// The opener of a password-change popup. Nothing tells it anything yet.
class ChangePasswordLayoutDelegate {
public:
    virtual ~ChangePasswordLayoutDelegate() = default;
};
