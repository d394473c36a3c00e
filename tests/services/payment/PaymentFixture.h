#pragma once

#include <string>
#include <vector>

#include "com/security/model/ModelLocator.h"
#include "engine/views/EditBox.h"
#include "support/DevAssets.h"
#include "tests/com/security/network/portal/PortalTestSupport.h"
#include "ui/LabelUtil.h"
#include "ui/SelectBoxUtil.h"
#include "ui/StringUtil.h"

namespace paymenttest {

using Answer = eng::FakeHttpTransport::Answer;

// The portal forms on a running scene with a scripted portal and the host calls recorded.
class PaymentTest : public portaltest::PortalTest {
public:
    void SetUp() override {
        portaltest::PortalTest::SetUp();
        static bool loaded = false;
        if (!loaded) {
            loaded = true;
            testsupport::loadDevAssets({"quorbellogin"});
        }
        ModelLocator::getInstance()->setRequestObserver(
            [this](const std::string& json) { hostCalls.push_back(json); });
    }
    void TearDown() override {
        ModelLocator::getInstance()->setRequestObserver(nullptr);
        portaltest::PortalTest::TearDown();
    }
    // Applies a remote configuration; the payment catalogue comes with it.
    static void configure(const std::string& json) {
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(json));
    }
    // Picks a row as a touch on the open list does.
    static void pick(SelectBoxUtil* box, int index) {
        box->selectedIndex = index;
        if (box->delegate) box->delegate->onSelectItem(box, index);
    }
    static void type(eng::EditBox* box, const std::string& text) { box->setText(text); }
    void answerAll(const std::string& body) { fake->scriptPrefix("http://", portalAnswer(body)); }
    // The portal's only answer from now on, for every address: `body`, or a failed request.
    void answer(const std::string& body, bool fail = false) {
        fake->reset();
        fake->scriptPrefix("http://", portalAnswer(body, fail));
    }
    std::vector<std::string> hostCalls;
};

}  // namespace paymenttest
