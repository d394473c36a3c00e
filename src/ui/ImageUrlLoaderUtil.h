#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "ui/AsyncData.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Image;
class Sprite;
}  // namespace eng

// One picture download over the engine's HTTP client, and the memory cache of downloaded
// pictures by URL. A failed download, or a body that is no picture, is silent: no callback and
// nothing cached. The target is not retained: one freed meanwhile is not called.
class ImageUrlLoaderUtil : public eng::Node {
public:
    // From the memory cache at once, else downloaded; isPng is a hint (the bytes' signature decides).
    static void createAsyncWithUrl(const std::string& url, int isPng, eng::Ref* target,
                                   SEL_ImageLoaded selector, const std::string& tag);
    // Empties the memory cache and drops the textures nothing uses.
    static void releaseImgLoaded();
    // Downloads and decodes on the calling thread; null when it fails (memory too).
    static eng::Sprite* createWithUrl(const std::string& url, int isPng);
    // Decodes a downloaded body; null when it is no picture the decoder takes.
    static eng::Image* decodeImage(const std::vector<char>& body, int isPng);
    // Records in the memory cache.
    static size_t getCachedCount();

    const char* typeName() const override { return "ImageUrlLoaderUtil"; }
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

private:
    eng::WeakRef<eng::Ref> m_target;
    SEL_ImageLoaded m_selector = nullptr;
    std::string m_tag;
    int m_isPng = 0;
};
