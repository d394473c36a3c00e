#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class PlatformDelegate;

// Registry of the delegates that take the social-login helper's answers. GL thread only.
class PlatformInterface : public eng::Node {
public:
    static PlatformInterface* getIns();

    // Appends; duplicates allowed. Not owned: a delegate unregisters before it goes.
    void registerDelegate(PlatformDelegate* delegate);
    // Removes the first entry equal to `delegate`; nothing when absent.
    void unregisterDelegate(PlatformDelegate* delegate);
    // Id 0 reaches nobody; otherwise every delegate carrying `id` gets the text, in registration order.
    void CallFunctionName(int id, const std::string& text);

    const char* typeName() const override { return "PlatformInterface"; }

private:
    PlatformInterface() = default;

    std::vector<PlatformDelegate*> m_delegates;
};
