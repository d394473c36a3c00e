#pragma once

namespace eng {
class Node;
}

// Text bubbles over a seat: the bubble sits in a holder node of its size and leaves the holder
// after 3 s.
class ChatTextSpr {
public:
    static constexpr float kWrapWidth = 500;
    static constexpr float kShowSeconds = 3;

    // A bubble of "chat/chat<style>.png" around `text`, wrapped at 500.
    static eng::Node* getChatText(const char* text, int style);
    static eng::Node* getChatText1(const char* text, int style) { return getChatText(text, style); }
};
