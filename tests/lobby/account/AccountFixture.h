#pragma once

#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/MenuItemSprite.h"
#include "tests/com/security/network/portal/PortalTestSupport.h"
#include "ui/RadioMenu.h"

namespace accounttest {

using Answer = eng::FakeHttpTransport::Answer;

// The account screens on a running scene with a scripted portal: PortalTest's clean module
// state, real dialogs, a signed-in player.
class AccountTest : public portaltest::PortalTest {
public:
    // Types `text` into the box as the player does and leaves it.
    static void type(eng::EditBox* box, const std::string& text) {
        box->beginEditing();
        box->typeText(text);
        box->endEditing();
    }
    void answerPrefix(const std::string& prefix, const std::string& body, bool fail = false) {
        fake->scriptPrefix(prefix, portalAnswer(body, fail));
    }
    // The one request sent since the last reset.
    std::string onlyUrl() const {
        const auto requests = fake->requests();
        return requests.size() == 1 ? requests[0].url : "requests: " + std::to_string(requests.size());
    }
};

}  // namespace accounttest
