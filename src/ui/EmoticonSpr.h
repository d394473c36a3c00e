#pragma once

namespace eng {
class Sprite;
}

// The animated emoticons of the table chat.
class EmoticonSpr {
public:
    static constexpr int kCount = 20;

    // Emoticon `id` pulsing six times, fading out and removing itself (5.2 s in all); null for an
    // id outside 0..19, which names no picture.
    static eng::Sprite* getEmoticon(int id);
    // The picture of emoticon `id`; empty outside 0..19.
    static const char* imagePath(int id);
};
