#pragma once

#include <string>
#include <vector>

// The fixed resource lists of the module: search folders, sprite sheets and sound files, all bare
// names. Constructing an instance fills the lists; they are filled once per process however
// often it is constructed.
class EncryptContent {
public:
    EncryptContent();

    static std::vector<std::string> folderRes;        // resource search folders, in order
    static std::vector<std::string> packListLoading;  // sheet of the loading and login screens
    static std::vector<std::string> packListInGame;   // sheets loaded once by the loading gate
    static std::vector<std::string> packSoundList;    // the 21 effect files
    static std::vector<std::string> folderResDev;     // empty
};
