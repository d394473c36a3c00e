#pragma once

#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace testsupport {

// Points the resources at the generated dev set under <build>/assets (its password from the
// generator's arguments) and loads the given sprite sheets.
inline void loadDevAssets(std::initializer_list<const char*> sheets) {
    const std::string root = std::string(TEST_BINARY_DIR) + "/assets/";
    std::ifstream args(root + "assetgen.args");
    std::string line, password;
    while (std::getline(args, line))
        if (line.rfind("password=", 0) == 0) password = line.substr(9);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(root);
    files->setSearchPaths({"fonts", "quorbelimg", "quorbeltext", "quorbelsound"});
    files->setResourcePassword(password);
    for (const char* sheet : sheets) eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

}  // namespace testsupport
