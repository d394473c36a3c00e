#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "ui/AsyncData.h"

// One pending picture request of an owner.
struct str_CallBack {
    eng::WeakRef<eng::Ref> target;
    SEL_ImageLoaded selector = nullptr;
    std::string url;
};

// Routes downloaded pictures to the screens that asked for them, several per URL, never to one
// that has gone. Owners register in their constructor and unregister before they are destroyed
// (asking also registers); each loaded picture serves one pending request for its URL, lowest
// owner address first.
class ImageSync : public eng::Node {
public:
    static ImageSync* getIns();
    // Frees the router and its pending requests (tests start clean).
    static void destroyInstance();

    const char* typeName() const override { return "ImageSync"; }

    void registerDelegate(eng::Ref* owner);
    // Drops the owner and every request it has pending.
    void unregisterDelegate(eng::Ref* owner);
    // A texture already cached is handed over at once; the download starts in any case and the
    // request waits for it.
    void createAsyncWithUrl(const std::string& url, int isPng, eng::Ref* target, SEL_ImageLoaded selector,
                            const std::string& tag);
    void onImageLoadedCallBack(AsyncData* record);

    bool isRegistered(eng::Ref* owner) const { return m_pending.count(owner) > 0; }
    size_t getPendingCount(eng::Ref* owner) const;

private:
    std::map<eng::Ref*, std::vector<str_CallBack>> m_pending;
};
