/*
 * Keeps picture requests per owner and matches arriving pictures to them by URL. The router names
 * itself as the loader's target, so answers come to onImageLoadedCallBack, which picks one waiting
 * entry, removes it and calls its selector. Owners are map keys by raw address, while each entry
 * holds its target weakly.
 */
#include "ui/ImageSync.h"

#include "engine/sprites/TextureCache.h"
#include "ui/ImageUrlLoaderUtil.h"

using namespace eng;

namespace {
ImageSync* s_instance = nullptr;
}  // namespace

ImageSync* ImageSync::getIns() {
    if (!s_instance) {
        s_instance = new ImageSync();
        s_instance->init();
    }
    return s_instance;
}

void ImageSync::destroyInstance() {
    if (!s_instance) return;
    ImageSync* router = s_instance;
    // Cleared before the release, so getIns never returns a router that is being destroyed.
    s_instance = nullptr;
    router->release();
}

void ImageSync::registerDelegate(Ref* owner) {
    // Indexing creates an empty list for a new owner and leaves the requests of a known one
    // untouched.
    m_pending[owner];
}

void ImageSync::unregisterDelegate(Ref* owner) {
    m_pending.erase(owner);
}

size_t ImageSync::getPendingCount(Ref* owner) const {
    auto it = m_pending.find(owner);
    return it == m_pending.end() ? 0 : it->second.size();
}

void ImageSync::createAsyncWithUrl(const std::string& url, int isPng, Ref* target, SEL_ImageLoaded selector,
                                   const std::string& tag) {
    // The selector called below may destroy the shared instance; this reference keeps the router
    // alive until the method ends.
    RefPtr<ImageSync> keep(this);
    if (Texture2D* cached = TextureCache::getInstance()->textureForKey(url)) {
        if (target && selector) {
            RefPtr<AsyncData> record(new AsyncData());
            record->release();
            record->tag = tag;
            record->url = url;
            record->texture = cached;
            (target->*selector)(record.get());
        }
    }
    ImageUrlLoaderUtil::createAsyncWithUrl(url, isPng, this,
                                           imageloaded_selector(ImageSync::onImageLoadedCallBack), tag);
    str_CallBack entry;
    entry.target.reset(target);
    entry.selector = selector;
    entry.url = url;
    m_pending[target].push_back(entry);
}

void ImageSync::onImageLoadedCallBack(AsyncData* record) {
    if (!record) return;
    RefPtr<AsyncData> keepRecord(record);
    // Stored under the URL, which is the key createAsyncWithUrl looks up for later requests.
    if (record->image) TextureCache::getInstance()->addImage(record->image.get(), record->url);
    for (auto& [owner, entries] : m_pending) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->url != record->url || !it->selector) continue;
            Ref* target = it->target.get();
            if (!target) continue;  // freed without unregistering: never called
            // Copied out because erasing the entry invalidates the iterator. The loops must also
            // end after the call, which may have changed the map.
            const SEL_ImageLoaded selector = it->selector;
            // Served before the call, which may ask again or unregister.
            entries.erase(it);
            (target->*selector)(record);
            return;
        }
    }
}
