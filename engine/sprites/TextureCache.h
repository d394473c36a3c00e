#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/AssetManifest.h"
#include "engine/sprites/Image.h"

namespace eng {

// A texture standing in for a picture that could not be had; keeps the name for the tree dump.
class PlaceholderTexture : public Texture2D {
public:
    static PlaceholderTexture* create(const std::string& name, int width, int height, Color3B colour);
    const std::string& getPlaceholderName() const { return m_name; }

private:
    std::string m_name;
};

enum class PixelFormat { RGBA8888 };

// Textures by key: the full path for files, the caller's key for images from memory.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Texture of a file found through the search paths: PNG, JPEG or a protected container. A
    // missing or undecodable file gives a placeholder of the size the asset manifest knows
    // (never null); the miss is logged once per name.
    Texture2D* addImage(const std::string& path);
    // Stores the image's pixels under the key (replacing what was there); null for an empty image.
    Texture2D* addImage(Image* image, const std::string& key);
    // Decodes bytes checked against `format`'s signature; null (and nothing stored) when they
    // do not decode.
    Texture2D* addImageFromMemory(const uint8_t* data, size_t len, Image::Format format,
                                  const std::string& key);
    // By key, by name as given to addImage, or by the full path it resolves to; null if absent.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Reads every file-backed texture again (after a lost GL context or changed files); textures
    // keep their identity, so sprites holding them see the new pixels.
    void reloadAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    // The 128-bit key of protected containers. Never logged.
    static void setProtectedTextureKey(const uint32_t key[4]);
    static void clearProtectedTextureKey();

    // Only RGBA8888 exists; kept for callers that set it.
    static void setDefaultAlphaPixelFormat(PixelFormat format) { s_pixelFormat = format; }
    static PixelFormat getDefaultAlphaPixelFormat() { return s_pixelFormat; }

    // The catalogue giving placeholder sizes. Loaded on first need from "manifest.txt" through
    // the search paths; a test may load its own.
    bool loadManifest(const std::string& name = "manifest.txt");
    bool loadManifestText(const std::string& text);
    // Manifest entry of a name as a sprite or texture asks for it (search folders tried as
    // prefixes), or null.
    const ManifestEntry* findKnownAsset(const std::string& name);

    // A labelled placeholder of the known (else default) size, cached under "placeholder:<name>".
    PlaceholderTexture* placeholderFor(const std::string& name);
    static constexpr int kDefaultPlaceholderSide = 64;

    // Logs "<who>: <what>: <name>" the first time a name misses; later misses are silent.
    bool logMissOnce(const char* who, const char* what, const std::string& name);

private:
    TextureCache() = default;
    Texture2D* loadFile(const std::string& fullPath, const std::string& name, std::string& error);

    std::map<std::string, RefPtr<Texture2D>> m_textures;
    std::map<std::string, std::string> m_nameToKey;
    std::set<std::string> m_fileKeys;  // keys that came from files (reloaded by reloadAllTextures)
    std::set<std::string> m_loggedMisses;
    AssetManifest m_manifest;
    bool m_manifestTried = false;

    static PixelFormat s_pixelFormat;
};

}  // namespace eng
