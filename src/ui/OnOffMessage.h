#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

// Keyed status texts of the table screens: at most one node per key, so a screen switches a
// status on and off by name. Nodes go to their parent at z 1000; the registry keeps each node
// alive until its key is reused or turned off, even after the parent has gone.
class OnOffMessage : public eng::Layer {
public:
    static constexpr int kZOrder = 1000;

    static OnOffMessage* getIns();

    const char* typeName() const override { return "OnOffMessage"; }

    void onMessage(eng::Node* parent, const std::string& key, eng::Node* node, const eng::Vec2& point);
    void onMessage(eng::Node* parent, const std::string& key, const std::string& text, int size,
                   const eng::Color3B& colour, const eng::Vec2& point);
    // The node under the key, with three blinking dots after it (the int is not used).
    void onMessageWithLoading(eng::Node* parent, const std::string& key, eng::Node* node,
                              const eng::Vec2& position, const eng::Vec2& dotOffset, int unused);
    // Three blinking dots on a node the caller keeps (the key and the int are not used).
    void onMessageWithLoading(eng::Node* node, const std::string& key, const eng::Vec2& dotOffset,
                              int unused);
    // A label with dots.
    void onMessageWithLoading(eng::Node* parent, const std::string& key, const std::string& text, int size,
                              const eng::Color3B& colour, const eng::Vec2& point);
    // Removes the node shown under the key; an unknown key is ignored.
    void offMessages(const std::string& key);
    bool checkMessageAvailable(const std::string& key) const;
    // The node under the key (null when none).
    eng::Node* getMessage(const std::string& key) const;
    void removeDot(eng::Node* node);
    // A banner with the text that slides down from the top edge, stays 5 s and slides back.
    void onNotifyMessage(const std::string& unused1, const std::string& unused2, const std::string& text);

private:
    void show(eng::Node* parent, const std::string& key, eng::Node* node, const eng::Vec2& point);
    // Repeats: fade in over 0.25 s after `wait`, stay, vanish at the end of the 1.25 s cycle.
    static void blink(eng::Node* dot, float wait);

    std::map<std::string, eng::RefPtr<eng::Node>> m_messages;
};
