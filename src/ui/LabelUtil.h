#pragma once

#include "engine/base/Types.h"
#include "engine/label/Label.h"

// A TrueType label centred both ways, the text block every screen builds its captions from.
class LabelUtil : public eng::Label {
public:
    // One line sized to the text; null when the label cannot be initialised.
    static LabelUtil* createLabelUtil(const char* text, int fontSize, const eng::Color3B& colour,
                                      const char* fontFile);
    // The text wraps inside a fixed box.
    static LabelUtil* createLabelUtil(const char* text, int fontSize, const eng::Color3B& colour,
                                      const eng::Size& dimensions, const char* fontFile);

    const char* typeName() const override { return "LabelUtil"; }

    // Fill colour of a glowing caption. The engine draws no text shadow, so only the fill shows.
    void setTextGlow(const eng::Color3B& fillColour);

protected:
    bool initLabelUtil(const char* text, int fontSize, const eng::Color3B& colour,
                       const eng::Size& dimensions, const char* fontFile, eng::TextHAlignment hAlign,
                       eng::TextVAlignment vAlign);
};
