#pragma once

#include <string>

#include "engine/widgets/Scale9Sprite.h"

// A banner that slides down from the top edge with a text, runs it (as a marquee when it is
// wider than the window less 400) and slides back up.
class SlideDownTip : public eng::Scale9Sprite {
public:
    static constexpr float kHeight = 61;
    static constexpr float kPause = 1.2f;
    static constexpr float kSlideSeconds = 0.5f;

    static void showMessage(const std::string& text);
    static void showMessage(const std::string& text, int times);
    const char* typeName() const override { return "SlideDownTip"; }

    // Seconds the banner stays down, and seconds of one pass of the text.
    float getStaySeconds() const { return m_stay; }
    float getPassSeconds() const { return m_passSeconds; }
    int getPasses() const { return m_passes; }

private:
    static SlideDownTip* build(const std::string& text, int times, bool counted);

    float m_passSeconds = 3;
    int m_passes = 1;
    float m_stay = 0;
};
