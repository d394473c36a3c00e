/*
 * Stores sprite frames by name and records which names each sheet brought in. Loading reads and
 * parses a description, settles a texture for every page and only then registers the frames, so an
 * early failure leaves the cache unchanged. m_frames serves the lookups; m_sheets, keyed by the
 * full plist name, stops a second load and lets a sheet be removed as a whole. Pages without a
 * usable texture get a generated one with the same layout.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/sprites/PlaceholderArt.h"
#include "engine/sprites/SpriteSheetParser.h"
#include "engine/sprites/TextureCache.h"

namespace eng {

namespace {

// Created on first use and owned here until destroyInstance.
SpriteFrameCache* g_instance = nullptr;

// Descriptions larger than this are refused unread.
constexpr size_t kMaxDescriptionBytes = 8u << 20;

// Makes "menus" and "menus.plist" the same key, so a sheet is found under either spelling.
std::string plistNameOf(const std::string& name) {
    const std::string ext = ".plist";
    if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        return name;
    return name + ext;
}

// Keeps the trailing slash, so a file name can be appended directly. A path without a slash gives
// an empty string.
std::string dirOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "a/menus.plist" -> "menus".
std::string bareNameOf(const std::string& plistName) {
    size_t slash = plistName.rfind('/');
    std::string file = slash == std::string::npos ? plistName : plistName.substr(slash + 1);
    // Cuts the six characters of ".plist"; the name must already have passed through plistNameOf.
    return file.substr(0, file.size() - 6);
}

// The size a frame takes up in the texture: a rotated 60 x 40 frame occupies 40 x 60.
Size regionSize(const SpriteFrameDef& f) {
    return f.rotated ? Size(f.rect.size.height, f.rect.size.width) : f.rect.size;
}

// One texture standing in for a sheet page whose picture is missing: each frame's region grey
// with its name, so sizes, rotation and lookups behave as with the real sheet.
Texture2D* sheetPlaceholder(const std::string& sheetName, const SpriteSheetDef& sheet, int page) {
    // Only page 0 has a size from the description; other pages grow from zero to fit their frames.
    // A rotated 60 x 40 frame at (10, 20) needs at least 50 x 80.
    float w = page == 0 ? sheet.textureSize.width : 0, h = page == 0 ? sheet.textureSize.height : 0;
    for (const SpriteFrameDef& f : sheet.frames) {
        if (f.page != page) continue;
        Size r = regionSize(f);
        w = std::max(w, f.rect.origin.x + r.width);
        h = std::max(h, f.rect.origin.y + r.height);
    }
    // Sizes are rounded up and kept between 1 and kMaxSide, so a page without frames still gives a
    // valid texture.
    const int tw = std::min(Texture2D::kMaxSide, std::max(1, static_cast<int>(std::ceil(w))));
    const int th = std::min(Texture2D::kMaxSide, std::max(1, static_cast<int>(std::ceil(h))));
    // Alpha 0 leaves the space between the frames transparent.
    std::vector<uint8_t> px = placeholder_art::render(tw, th, Color3B(40, 40, 40), "", 0);
    for (const SpriteFrameDef& f : sheet.frames) {
        if (f.page != page) continue;
        Size r = regionSize(f);
        int x0 = static_cast<int>(f.rect.origin.x), y0 = static_cast<int>(f.rect.origin.y);
        int x1 = static_cast<int>(f.rect.origin.x + r.width),
            y1 = static_cast<int>(f.rect.origin.y + r.height);
        placeholder_art::fillRect(px, tw, th, x0, y0, x1, y1, Color4B(120, 120, 120, 255));
        // The lighter fill starts one pixel inside the darker one, which leaves an outline around
        // the region.
        placeholder_art::fillRect(px, tw, th, x0 + 1, y0 + 1, x1 - 1, y1 - 1, Color4B(180, 180, 180, 255));
        if (r.width >= 16 && r.height >= 12) {
            // Only the part after the last slash is written, to fit small regions.
            size_t slash = f.name.rfind('/');
            placeholder_art::drawText(px, tw, th, x0 + 2, y0 + 2,
                                      slash == std::string::npos ? f.name : f.name.substr(slash + 1),
                                      Color4B(0, 0, 0, 255));
        }
    }
    // The page number keeps the names apart: "sheet:menus.plist" for page 0 and
    // "sheet:menus.plist#1" for page 1.
    const std::string key = "sheet:" + sheetName + (page == 0 ? std::string() : "#" + std::to_string(page));
    PlaceholderTexture* tex = PlaceholderTexture::create(key, tw, th, Color3B(40, 40, 40));
    // Replaces the picture the texture was created with by the one painted above.
    if (tex) tex->initWithPixels(tw, th, std::move(px));
    return tex;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_instance) g_instance = new SpriteFrameCache();
    return g_instance;
}

// Pointers from getInstance are invalid afterwards; the next getInstance call starts an empty
// cache.
void SpriteFrameCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool SpriteFrameCache::isSheetLoaded(const std::string& name) const {
    return m_sheets.count(plistNameOf(name)) != 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& name) {
    return addSpriteFramesWithFile(name, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& name, const std::string& textureFile) {
    const std::string plistName = plistNameOf(name);
    // A loaded sheet counts as success without reading the file again, and a different textureFile
    // then has no effect.
    if (m_sheets.count(plistName)) return true;
    return load(plistName, textureFile);
}

bool SpriteFrameCache::load(const std::string& plistName, const std::string& textureFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string shown = logEscape(plistName);
    if (!files->isFileExist(plistName)) {
        ENG_LOGE("SpriteFrameCache: sheet not found: %s", shown.c_str());
        return false;
    }
    const std::string fullPath = files->fullPathForFilename(plistName);
    std::vector<uint8_t> bytes = files->getDataFromFile(fullPath);
    // The size is tested after reading but before unscrambling and parsing. The limit is 8 MiB,
    // and a description of exactly that size is still accepted.
    if (bytes.empty() || bytes.size() > kMaxDescriptionBytes) {
        ENG_LOGE("SpriteFrameCache: sheet %s refused: description of %zu bytes", shown.c_str(), bytes.size());
        return false;
    }
    // Has to come before parsing, since the parser expects readable text. The bytes are changed in
    // place.
    files->unscramble(bytes);
    SpriteSheetDef sheet;
    std::string error;
    std::vector<std::string> warnings;
    if (!parseSpriteSheet(reinterpret_cast<const char*>(bytes.data()), bytes.size(), sheet, error,
                          &warnings)) {
        ENG_LOGE("SpriteFrameCache: sheet %s unreadable (wrong resource password or damaged file): %s",
                 shown.c_str(), error.c_str());
        return false;
    }
    for (const std::string& w : warnings)
        ENG_LOGW("SpriteFrameCache: sheet %s: frame skipped: %s", shown.c_str(), logEscape(w).c_str());

    // Each page's texture lies beside the description unless the caller names the first one. A
    // page is opened, not decoded: its pixels load when one of its frames is first drawn.
    const size_t pageCount = sheet.extraPages.size() + 1;
    std::vector<Texture2D*> textures(pageCount, nullptr);
    std::vector<bool> placeholders(pageCount, false);
    for (size_t page = 0; page < pageCount; ++page) {
        std::string texturePath;
        if (page == 0 && !textureFile.empty()) {
            // A texture named by the caller that does not exist is not replaced by the one in the
            // description; the path stays empty and page 0 becomes a placeholder.
            texturePath =
                files->isFileExist(textureFile) ? files->fullPathForFilename(textureFile) : std::string();
        } else {
            std::string texName = page == 0 ? sheet.textureFileName : sheet.extraPages[page - 1];
            // A name that leaves the folder is not followed.
            const bool usable =
                !texName.empty() && texName.find("..") == std::string::npos && texName[0] != '/';
            // Page 0 falls back to the sheet's own name, so "a/menus.plist" tries menus.png beside
            // it. Later pages have no such fallback.
            if (!usable) texName = page == 0 ? bareNameOf(plistName) + ".png" : std::string();
            texturePath = texName.empty() ? std::string() : dirOf(fullPath) + texName;
            if (!texturePath.empty() && !files->isFileExist(texturePath)) texturePath.clear();
        }
        Texture2D* texture = nullptr;
        if (!texturePath.empty()) {
            texture = TextureCache::getInstance()->addImage(texturePath);
            // A general placeholder would not match the sheet's layout, so it is dropped in favour
            // of one painted from the frame regions.
            if (dynamic_cast<PlaceholderTexture*>(texture)) texture = nullptr;
        }
        if (!texture) {
            if (page == 0)
                ENG_LOGE("SpriteFrameCache: sheet %s: texture unusable, frames drawn as placeholders",
                         shown.c_str());
            else
                ENG_LOGE(
                    "SpriteFrameCache: sheet %s: page %zu texture unusable, its frames drawn as placeholders",
                    shown.c_str(), page);
            texture = sheetPlaceholder(plistName, sheet, static_cast<int>(page));
            // Nothing has been registered yet, so the sheet does not count as loaded and can be
            // tried again.
            if (!texture) return false;
            placeholders[page] = true;
        }
        textures[page] = texture;
    }

    // Creates the entry that marks the sheet as loaded, even if every frame below is skipped.
    std::vector<std::string>& names = m_sheets[plistName];
    for (const SpriteFrameDef& f : sheet.frames) {
        Texture2D* texture = textures[size_t(f.page)];
        const float tw = static_cast<float>(texture->getPixelsWide()),
                    th = static_cast<float>(texture->getPixelsHigh());
        // The test uses the space taken in the texture: a rotated 60 x 40 frame at x = 10 needs 50
        // pixels of width, not 70. For a placeholder cut to kMaxSide, it also drops the frames
        // beyond the cut.
        Size r = regionSize(f);
        if (f.rect.origin.x + r.width > tw || f.rect.origin.y + r.height > th) {
            ENG_LOGW("SpriteFrameCache: sheet %s: frame skipped: %s: outside the %gx%g texture",
                     shown.c_str(), logEscape(f.name).c_str(), static_cast<double>(tw),
                     static_cast<double>(th));
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize);
        if (!frame) continue;
        frame->setName(f.name);
        // Sprites copy this flag when they show the frame.
        frame->setPlaceholder(placeholders[size_t(f.page)]);
        // A name already in the cache is replaced by the newer frame. Sprites showing the old one
        // keep their own reference.
        m_frames[f.name] = frame;
        names.push_back(f.name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A frame that already has a name keeps it, so its own name can differ from the key it is
    // stored under.
    if (frame->getName().empty()) frame->setName(name);
    m_frames[name] = frame;
}

// The pointer carries no reference of its own; a caller that needs it beyond the cache entry must
// retain it.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    m_frames.erase(name);
}

// Names no longer in the cache are harmless here, since erasing a missing key does nothing.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& name) {
    auto it = m_sheets.find(plistNameOf(name));
    if (it == m_sheets.end()) return;
    for (const std::string& frame : it->second) m_frames.erase(frame);
    m_sheets.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of one means that only the cache holds the frame. erase returns the next
        // position, which keeps the loop valid after a removal.
        if (it->second->getReferenceCount() == 1) {
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

// Clearing both together lets every sheet be loaded afresh. Frames held elsewhere live on.
void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace eng
