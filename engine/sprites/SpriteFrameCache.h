#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/sprites/SpriteFrame.h"

namespace eng {

// Frames of the loaded sprite sheets, keyed by their full names with folders
// ("ui/icons/close.png").
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Loads a sheet by bare name ("menus" -> "menus.plist" through the search paths).
    // The description is unscrambled with the resource password; its texture is a PNG or a
    // protected container beside it. Loading a sheet again does nothing. A missing or unreadable
    // description logs one error and adds nothing; a texture that cannot be had gives frames on a
    // labelled placeholder texture. True when the sheet's frames are in the cache.
    bool addSpriteFramesWithFile(const std::string& name);
    // Same with the texture named by the caller (through the search paths).
    bool addSpriteFramesWithFile(const std::string& name, const std::string& textureFile);
    bool isSheetLoaded(const std::string& name) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& name);
    // Drops frames nothing else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    bool load(const std::string& plistName, const std::string& textureFile);

    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::vector<std::string>> m_sheets;  // description name -> frame names
};

}  // namespace eng
