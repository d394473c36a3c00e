#pragma once

// What the Sam declare prompt tells its table.
class SamDeclareDelegate {
public:
    virtual ~SamDeclareDelegate() = default;
    virtual void onSamBtnClicked() = 0;
    virtual void onCancelSamBtnClicked() = 0;
};
