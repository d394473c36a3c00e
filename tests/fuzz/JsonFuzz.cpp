// JSON from the portal and the game server: the remote configuration, the configuration inside
// a packet, and the value objects filled from portal answers. The first byte picks the reader.
#include <rapidjson/document.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/VOJson.h"
#include "engine/base/SettingsStore.h"

namespace {

void resetValueObjects() {
    EmailVO::emailData.clear();
    HistoryVO::data.clear();
    PaymentVO::listCard.clear();
    PaymentVO::listVendor.clear();
    PaymentVO::listAward.clear();
    PaymentVO::listAwardSelect.clear();
    PaymentVO::vendor_reward.clear();
    PaymentVO::listEventReward.clear();
    PaymentVO::listAmount.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    // Settings written while reading (the backup host) go to a file of this run only.
    const char* shm = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    eng::SettingsStore::getInstance()->setPath(std::string(shm) + "/fuzz-json-" + std::to_string(getpid()) +
                                               ".json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    resetValueObjects();
    switch (data[0] % 6) {
        case 0:
            ConfigLoader::getInstance()->applyRemoteConfig(text);
            break;
        case 1:
            ConfigLoader::getInstance()->loadSocketConfig(text);
            break;
        case 2:
            PaymentVO::updateByJSON(text);
            break;
        default: {
            rapidjson::Document doc;
            if (!VOJson::parse(text, doc, "fuzz")) break;
            if (data[0] % 6 == 3) {
                EmailVO::updateJSON(doc);
                EmailVO::updateTileList(doc);
            } else if (data[0] % 6 == 4) {
                NewsVO::updateJSON(doc);
                HistoryVO::updateByJSON(doc);
            } else {
                PaymentVO::parseAmout(doc);
                if (doc.IsObject())
                    for (const char* key : {"da", "msg", "ec", "list"}) VOJson::getString(doc, key);
            }
            break;
        }
    }
    return 0;
}
