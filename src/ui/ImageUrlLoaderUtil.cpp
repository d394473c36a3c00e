/*
 * Downloads pictures, decodes them and keeps the results by URL. createAsyncWithUrl answers a
 * known URL before it returns; otherwise it creates a loader that carries the target, selector and
 * tag until the HTTP answer arrives. onHttpRequestCompleted then decodes the body, makes a
 * texture, calls the target and stores the record. createWithUrl is a separate blocking path that
 * neither reads nor fills the memory cache. Both paths share decodeImage and textureOf.
 */
#include "ui/ImageUrlLoaderUtil.h"

#include <atomic>
#include <map>
#include <memory>
#include <new>

#include "engine/base/CurlTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"

using namespace eng;

namespace {

std::map<std::string, RefPtr<AsyncData>>& memoryCache() {
    // Allocated once and never deleted, so the map stays usable while other static objects are
    // destroyed at exit.
    static auto* cache = new std::map<std::string, RefPtr<AsyncData>>();
    return *cache;
}

RefPtr<Texture2D> textureOf(Image* image) {
    // This sets a shared default, not an option of this one texture, and it stays in force after
    // the call.
    TextureCache::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
    RefPtr<Texture2D> texture(new Texture2D());
    // Drops the creation reference, leaving the RefPtr as sole owner; a failed upload below then
    // frees the texture on return.
    texture->release();
    if (!texture->initWithPixels(image->getWidth(), image->getHeight(), image->getData().data()))
        return nullptr;
    texture->setAliasTexParameters();
    return texture;
}

}  // namespace

Image* ImageUrlLoaderUtil::decodeImage(const std::vector<char>& body, int /*isPng*/) {
    // Servers label avatars loosely, so the signature picks the decoder.
    auto* image = new Image();
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    // An empty body is rejected before the decoder sees it.
    if (body.empty() || !image->initWithImageData(bytes, body.size())) {
        delete image;
        return nullptr;
    }
    // The caller gets an autoreleased image and must retain it to keep it beyond the current pool.
    image->autorelease();
    return image;
}

void ImageUrlLoaderUtil::createAsyncWithUrl(const std::string& url, int isPng, Ref* target,
                                            SEL_ImageLoaded selector, const std::string& tag) {
    auto cached = memoryCache().find(url);
    if (cached != memoryCache().end()) {
        RefPtr<AsyncData> record = cached->second;
        // The cached record is shared between requests, so its tag is that of the latest one. A
        // receiver that needs the tag later should copy it.
        record->tag = tag;
        if (record->image) {
            // Each hit builds a new texture from the kept image; if that fails, the record keeps
            // its earlier texture.
            if (RefPtr<Texture2D> texture = textureOf(record->image.get())) record->texture = texture;
        }
        if (target && selector) (target->*selector)(record.get());
        return;
    }
    auto* loader = new ImageUrlLoaderUtil();
    loader->init();
    loader->m_target.reset(target);
    loader->m_selector = selector;
    loader->m_tag = tag;
    loader->m_isPng = isPng;
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setTag(tag);
    // The client keeps the loader alive until its answer has been handled.
    request->setResponseCallback(loader, httpresponse_selector(ImageUrlLoaderUtil::onHttpRequestCompleted));
    HttpClient::getInstance()->send(request);
    loader->release();
}

void ImageUrlLoaderUtil::onHttpRequestCompleted(HttpClient* /*client*/, HttpResponse* response) {
    // Returning here leaves the target uncalled and the cache unchanged, so a later request for
    // the URL downloads again.
    if (!response || !response->isSucceed()) return;
    const std::string url = response->getHttpRequest()->getUrl();
    // The RefPtr retains the autoreleased image, which the record then keeps for rebuilding
    // textures on cache hits.
    RefPtr<Image> image = decodeImage(response->getResponseData(), m_isPng);
    RefPtr<Texture2D> texture = image ? textureOf(image.get()) : nullptr;
    if (!texture) {
        ENG_LOGW("ImageUrlLoaderUtil: %s: body of %zu bytes is no picture",
                 HttpClient::urlForLog(url).c_str(), response->getResponseData().size());
        return;
    }
    RefPtr<AsyncData> record(new AsyncData());
    record->release();
    record->tag = m_tag;
    record->url = url;
    record->texture = texture;
    record->image = image;
    // The weak reference yields null once the target is gone; the picture is still cached below
    // for the next request.
    if (Ref* target = m_target.get())
        if (m_selector) (target->*m_selector)(record.get());
    memoryCache()[url] = record;
    TextureCache::getInstance()->addImage(image.get(), url);
}

void ImageUrlLoaderUtil::releaseImgLoaded() {
    // This drops the cache's own references; a record someone else retains lives on.
    memoryCache().clear();
    TextureCache::getInstance()->removeUnusedTextures();
}

size_t ImageUrlLoaderUtil::getCachedCount() {
    return memoryCache().size();
}

Sprite* ImageUrlLoaderUtil::createWithUrl(const std::string& url, int isPng) {
    try {
        HttpTransportRequest request;
        request.url = url;
        request.type = HttpRequest::Type::GET;
        std::atomic<bool> abort{false};
        // Tests script the client's own transport; the product's runs on the worker, so this call
        // uses a transport of its own.
        HttpTransport* shared = HttpClient::getInstance()->getTransport();
        std::unique_ptr<CurlTransport> own;
        HttpTransport* transport = shared;
        // A transport meant for the worker is not used on this thread. `own` is declared outside
        // the block so that it outlives perform().
        if (!shared || shared->runsOnWorker()) {
            own = std::make_unique<CurlTransport>();
            transport = own.get();
        }
        const HttpTransportResult result = transport->perform(request, abort);
        // Any 2xx status passes, but a deferred result counts as failure because this call has to
        // return its sprite now. A 204 with no body passes here and fails in decodeImage.
        if (!result.done || result.deferred || result.statusCode < 200 || result.statusCode > 299)
            return nullptr;
        Image* image = decodeImage(result.body, isPng);
        if (!image) return nullptr;
        RefPtr<Texture2D> texture = textureOf(image);
        return texture ? Sprite::createWithTexture(texture.get()) : nullptr;
    } catch (const std::bad_alloc&) {
        ENG_LOGE("ImageUrlLoaderUtil: not enough memory for %s", HttpClient::urlForLog(url).c_str());
        return nullptr;
    }
}
