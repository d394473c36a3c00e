#pragma once

// Version data of an older feature set; holds nothing.
class VersionVO {
public:
    VersionVO() {}
};
