/*
 * Fills the class-wide lists of resource folders, sheets and sounds when the first object is
 * constructed. Until then the lists are empty, so an object must exist before they are read.
 */
#include "com/security/model/EncryptContent.h"

std::vector<std::string> EncryptContent::folderRes;
std::vector<std::string> EncryptContent::packListLoading;
std::vector<std::string> EncryptContent::packListInGame;
std::vector<std::string> EncryptContent::packSoundList;
std::vector<std::string> EncryptContent::folderResDev;

EncryptContent::EncryptContent() {
    // Appending twice would install every folder and sheet twice.
    static bool filled = false;
    // The flag lasts for the whole process: later objects leave the lists as they are, including
    // changes made by other code.
    if (filled) return;
    filled = true;

    folderRes = {"fonts", "quorbelimg", "quorbeltext", "quorbelsound"};
    packListLoading = {"quorbellogin"};
    packListInGame = {"quorbelingame0", "quorbelingame1", "quorbelingame2",
                      "quorbelingame3", "quorbelingame4", "quorbelingame5"};
    packSoundList = {"RHccXkbl", "tlEWHCnl", "AYKYXMxF", "fhFDrGuc", "WvEwTODd", "kdZbffkd", "ucpAMtZU",
                     "IPhSGCnV", "GNbjbsfx", "VPjhDxTE", "cLiUmSPU", "PyjCQZOw", "HvtmBTne", "IFyFJyQS",
                     "ihjYOHGF", "pqNYllPW", "ZHxkdNWE", "yFBDvITK", "MiCXDVFN", "BHsnmoaW", "qjlmtfCi"};
    folderResDev.clear();
}
