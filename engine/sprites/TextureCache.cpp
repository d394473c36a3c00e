/*
 * Keeps one shared Texture2D per key and hands out raw pointers to textures the cache holds by
 * RefPtr. A file asked for by name is resolved to its full path and only probed for its size; a
 * PixelSource reads and decodes it again when the pixels are needed. Names that cannot be loaded
 * get a labelled placeholder, sized from the asset manifest where it knows them. m_nameToKey maps
 * requested names to full paths, and m_fileKeys marks the entries a reload may read from disk
 * again. The key for protected containers must be set before such a file is first requested, and
 * still be set when its pixels are decoded.
 */
#include "engine/sprites/TextureCache.h"

#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/sprites/PlaceholderArt.h"
#include "engine/sprites/ProtectedTexture.h"

namespace eng {

namespace {

TextureCache* g_instance = nullptr;
// Kept at file scope rather than in the cache, so destroying the instance does not forget the key.
protected_texture::Key g_textureKey{};
// Whether a key is present is told by this flag alone, not by the contents of g_textureKey.
bool g_textureKeySet = false;

const Color3B kUnknownPlaceholderColour(200, 64, 200);

std::string placeholderKey(const std::string& name) {
    return "placeholder:" + name;
}

}  // namespace

PixelFormat TextureCache::s_pixelFormat = PixelFormat::RGBA8888;

PlaceholderTexture* PlaceholderTexture::create(const std::string& name, int width, int height,
                                               Color3B colour) {
    auto* tex = new PlaceholderTexture();
    if (!tex->initWithPixels(width, height, placeholder_art::render(width, height, colour, name))) {
        // Deleted directly because the object has not reached the autorelease pool yet. On success
        // the pool owns it, so a caller that wants to keep it must take its own reference before
        // the pool drains.
        delete tex;
        return nullptr;
    }
    tex->m_name = name;
    tex->autorelease();
    return tex;
}

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance() {
    // Releases the cache's references; textures held elsewhere live on. The next getInstance
    // starts with empty maps, an unread manifest and a fresh list of logged misses.
    delete g_instance;
    g_instance = nullptr;
}

void TextureCache::setProtectedTextureKey(const uint32_t key[4]) {
    for (int i = 0; i < 4; ++i) g_textureKey[i] = key[i];
    g_textureKeySet = true;
}

void TextureCache::clearProtectedTextureKey() {
    g_textureKey = {};
    g_textureKeySet = false;
}

bool TextureCache::logMissOnce(const char* who, const char* what, const std::string& name) {
    // The set is shared with the load errors of addImage, so a name is reported once in total,
    // whichever kind of miss comes first.
    if (!m_loggedMisses.insert(name).second) return false;
    ENG_LOGW("%s: %s: %s", who, what, logEscape(name).c_str());
    return true;
}

namespace {

// The file's picture bytes (a protected container opened) and their format.
bool readPictureBytes(const std::string& fullPath, std::vector<uint8_t>& bytes, Image::Format& format,
                      std::string& error) {
    bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (bytes.empty()) {
        error = "unreadable or empty file";
        return false;
    }
    // The container is recognised by its bytes, not by the file's extension, so protected and
    // plain pictures can share a name pattern.
    if (protected_texture::isContainer(bytes.data(), bytes.size())) {
        if (!g_textureKeySet) {
            error = "protected texture and no texture key set";
            return false;
        }
        std::vector<uint8_t> plain;
        if (!protected_texture::unpack(bytes.data(), bytes.size(), g_textureKey, plain, error)) return false;
        // The format check below has to see the unpacked picture, not the container around it.
        bytes.swap(plain);
    }
    format = Image::detectFormat(bytes.data(), bytes.size());
    if (format == Image::Format::Unknown) {
        error = "neither PNG nor JPEG";
        return false;
    }
    return true;
}

ImageDecoder::Kind decoderKind(Image::Format format) {
    // Callers come here only after readPictureBytes has refused Unknown, which leaves JPEG as the
    // one other case.
    return format == Image::Format::PNG ? ImageDecoder::Kind::PNG : ImageDecoder::Kind::JPEG;
}

// Only the size: the pixels wait until something draws or reads them.
bool probeFile(const std::string& fullPath, int& width, int& height, std::string& error) {
    std::vector<uint8_t> bytes;
    Image::Format format = Image::Format::Unknown;
    // The file is read, and a container unpacked, in full even though only the header matters; the
    // bytes are dropped on return.
    if (!readPictureBytes(fullPath, bytes, format, error)) return false;
    if (!ImageDecoder::readSize(bytes.data(), bytes.size(), decoderKind(format), ImageLimits::bundled(),
                                width, height, error)) {
        error = std::string("undecodable ") + imageFormatName(format);
        return false;
    }
    return true;
}

bool decodeFile(const std::string& fullPath, int& width, int& height, std::vector<uint8_t>& pixels,
                std::string& error) {
    std::vector<uint8_t> bytes;
    Image::Format format = Image::Format::Unknown;
    if (!readPictureBytes(fullPath, bytes, format, error)) return false;
    if (!ImageDecoder::decode(bytes.data(), bytes.size(), decoderKind(format), ImageLimits::bundled(), width,
                              height, pixels, error)) {
        error = std::string("undecodable ") + imageFormatName(format);
        return false;
    }
    return true;
}

// Decodes the file when its pixels are first needed. A file that no longer gives the picture
// its header promised draws as a labelled placeholder of that size.
Texture2D::PixelSource fileSource(const std::string& fullPath, const std::string& name) {
    // The path and name are captured by value because the source runs later, when the caller's
    // strings may be gone.
    return [fullPath, name](int width, int height) {
        int w = 0, h = 0;
        std::vector<uint8_t> pixels;
        std::string error;
        // The texture was set up with the probed size, so a picture that decodes well but has
        // other dimensions must not be passed on: its pixel count would not match.
        if (decodeFile(fullPath, w, h, pixels, error) && w == width && h == height) return pixels;
        // An empty error means the decoding itself worked and only the size test failed.
        if (error.empty()) error = "size changed since it was opened";
        ENG_LOGE("TextureCache: cannot load %s: %s; drawn as placeholder", logEscape(name).c_str(),
                 error.c_str());
        return placeholder_art::render(width, height, kUnknownPlaceholderColour, name);
    };
}

}  // namespace

Texture2D* TextureCache::loadFile(const std::string& fullPath, const std::string& name, std::string& error) {
    int w = 0, h = 0;
    if (!probeFile(fullPath, w, h, error)) return nullptr;
    RefPtr<Texture2D> tex(Texture2D::create());
    if (!tex || !tex->initWithSource(w, h, fileSource(fullPath, name))) {
        error = "texture refused the picture";
        return nullptr;
    }
    // The three records are made only once the texture has accepted its source, so a failed load
    // leaves no trace in the maps.
    m_textures[fullPath] = tex;
    m_fileKeys.insert(fullPath);
    m_nameToKey[name] = fullPath;
    return tex.get();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    // Looked up in order: the path as a literal key, which also finds images stored from memory
    // under it, then the name's remembered full path, and only then the disk.
    auto stored = m_textures.find(path);
    if (stored != m_textures.end()) return stored->second.get();
    auto known = m_nameToKey.find(path);
    if (known != m_nameToKey.end()) {
        // The remembered path may outlive its texture, since removal leaves m_nameToKey alone;
        // then the search goes on to the file.
        auto it = m_textures.find(known->second);
        if (it != m_textures.end()) return it->second.get();
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->isFileExist(path) ? files->fullPathForFilename(path) : std::string();
    if (!fullPath.empty()) {
        auto it = m_textures.find(fullPath);
        if (it != m_textures.end()) {
            // A second name for a file already loaded shares its texture and is remembered for the
            // next call.
            m_nameToKey[path] = fullPath;
            return it->second.get();
        }
        std::string error;
        if (Texture2D* tex = loadFile(fullPath, path, error)) return tex;
        // The name is recorded to silence later errors, yet the file is still tried on each call,
        // as nothing was stored under its path.
        if (m_loggedMisses.insert(path).second)
            ENG_LOGE("TextureCache: cannot load %s: %s", logEscape(path).c_str(), error.c_str());
    } else {
        logMissOnce("TextureCache", "missing image, drawn as placeholder", path);
    }
    return placeholderFor(path);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || image->getWidth() <= 0 || image->getData().empty()) {
        ENG_LOGE("TextureCache: empty image refused for key %s", logEscape(key).c_str());
        return nullptr;
    }
    RefPtr<Texture2D> tex(
        Texture2D::createWithPixels(image->getWidth(), image->getHeight(), image->getData().data()));
    if (!tex) return nullptr;
    m_textures[key] = tex;
    // The key may have belonged to a file before. Left in m_fileKeys, it would make the next
    // reload put the file's picture over these pixels.
    m_fileKeys.erase(key);
    return tex.get();
}

Texture2D* TextureCache::addImageFromMemory(const uint8_t* data, size_t len, Image::Format format,
                                            const std::string& key) {
    // Bytes from memory come from the network: held to the limits of downloaded pictures.
    Image image;
    if (!image.initWithImageData(data, len, format, ImageLimits::downloaded())) {
        ENG_LOGE("TextureCache: image for key %s not stored: undecodable", logEscape(key).c_str());
        return nullptr;
    }
    // The size is taken before takeData, so it does not depend on what that call leaves in the
    // image.
    const int w = image.getWidth(), h = image.getHeight();
    RefPtr<Texture2D> tex(Texture2D::create());
    if (!tex || !tex->initWithPixels(w, h, image.takeData())) return nullptr;
    m_textures[key] = tex;
    m_fileKeys.erase(key);
    return tex.get();
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    // Follows the same order as addImage but never loads anything or makes a placeholder.
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second.get();
    auto named = m_nameToKey.find(key);
    if (named != m_nameToKey.end()) {
        it = m_textures.find(named->second);
        if (it != m_textures.end()) return it->second.get();
    }
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.get() == texture) {
            // Must come before the erase below, which destroys the key string that `it` points to.
            // The texture itself may go with its entry if the cache held the last reference.
            m_fileKeys.erase(it->first);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    // Going through textureForKey lets a requested name work as well as the full path.
    Texture2D* tex = textureForKey(key);
    if (tex) removeTexture(tex);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of one is the cache's own RefPtr, so nobody else holds the texture.
        if (it->second->getReferenceCount() == 1) {
            m_fileKeys.erase(it->first);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    // The logged misses and the manifest stay, so names already reported remain silent after a
    // clear.
    m_textures.clear();
    m_fileKeys.clear();
    m_nameToKey.clear();
}

void TextureCache::reloadAllTextures() {
    for (const std::string& key : m_fileKeys) {
        auto it = m_textures.find(key);
        if (it == m_textures.end()) continue;
        int w = 0, h = 0;
        std::string error;
        // Probed before anything is released, so a file that has gone or become unreadable leaves
        // the texture with its old size and source.
        if (!probeFile(key, w, h, error)) {
            ENG_LOGE("TextureCache: reload of %s failed: %s; kept as it was", logEscape(key).c_str(),
                     error.c_str());
            continue;
        }
        it->second->releaseGpu();
        // The same object is set up again instead of being replaced, which is what lets its
        // holders see the new picture. The full path serves as the name here, so it is also the
        // label should decoding fail.
        it->second->initWithSource(w, h, fileSource(key, key));
    }
    // Covers the entries the loop above passed by as well: images from memory, placeholders and
    // files whose probe failed.
    for (auto& entry : m_textures) entry.second->releaseGpu();
}

bool TextureCache::loadManifestText(const std::string& text) {
    // Marked as tried so that findKnownAsset does not load the default manifest over the one given
    // here.
    m_manifestTried = true;
    std::string error;
    if (!m_manifest.parse(text, error)) {
        ENG_LOGE("TextureCache: asset manifest unreadable: %s", error.c_str());
        m_manifest = AssetManifest();
        return false;
    }
    return true;
}

bool TextureCache::loadManifest(const std::string& name) {
    // Set before anything can fail, so a missing manifest is looked for once and not again for
    // each placeholder.
    m_manifestTried = true;
    FileUtils* files = FileUtils::getInstance();
    std::string text;
    if (!files->isFileExist(name) || !files->getFileData(name, text)) {
        ENG_LOGI("TextureCache: no asset manifest %s; placeholders get the default size",
                 logEscape(name).c_str());
        return false;
    }
    return loadManifestText(text);
}

const ManifestEntry* TextureCache::findKnownAsset(const std::string& name) {
    if (!m_manifestTried) loadManifest();
    if (const ManifestEntry* e = m_manifest.find(name)) return e;
    // The folder is a copy because a slash may be added. With the search path "res", the name
    // "ui/a.png" is also tried as "res/ui/a.png", and "res/ui/a.png" as "ui/a.png".
    for (std::string folder : FileUtils::getInstance()->getSearchPaths()) {
        if (!folder.empty() && folder.back() != '/') folder += '/';
        if (const ManifestEntry* e = m_manifest.find(folder + name)) return e;
        if (name.compare(0, folder.size(), folder) == 0) {
            if (const ManifestEntry* e = m_manifest.find(name.substr(folder.size()))) return e;
        }
    }
    return nullptr;
}

PlaceholderTexture* TextureCache::placeholderFor(const std::string& name) {
    const std::string key = placeholderKey(name);
    auto it = m_textures.find(key);
    // The cast relies on this method being the one that stores under the "placeholder:" prefix, so
    // callers must not choose such keys for their own images.
    if (it != m_textures.end()) return static_cast<PlaceholderTexture*>(it->second.get());
    int w = kDefaultPlaceholderSide, h = kDefaultPlaceholderSide;
    Color3B colour = kUnknownPlaceholderColour;
    if (const ManifestEntry* e = findKnownAsset(name)) {
        w = e->width;
        h = e->height;
        colour = e->colour;
    }
    PlaceholderTexture* tex = PlaceholderTexture::create(name, w, h, colour);
    // Storing takes a reference, which keeps the returned pointer valid after the autorelease pool
    // drains.
    if (tex) m_textures[key] = tex;
    return tex;
}

}  // namespace eng
