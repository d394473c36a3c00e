/*
 * Answers whether a file can be used by trying it, through the engine's search paths or directly
 * by absolute path.
 */
#include "ui/FileUtil.h"

#include <fstream>

#include "engine/base/FileUtils.h"

bool FileUtil::existFileData(const std::string& name) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(name)) return false;
    std::string data;
    // Existing is not enough: the whole content is read, then dropped.
    return files->getFileData(name, data);
}

bool FileUtil::existAbsoluteFileData(const std::string& path) {
    // Relative paths such as "chat/a.png" are refused before opening.
    if (path.empty() || path[0] != '/') return false;
    std::ifstream in(path, std::ios::binary);
    return in.good();
}
