#pragma once

#include <string>

// File checks through the engine's file layer.
class FileUtil {
public:
    // The name, looked up through the search paths, names a file that can be read.
    static bool existFileData(const std::string& name);
    static bool existAbsoluteFileData(const std::string& path);
};
