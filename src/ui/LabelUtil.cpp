/*
 * Creates autoreleased labels from text, font and colour. Both factories end in initLabelUtil,
 * which applies centred alignment and then the colour.
 */
#include "ui/LabelUtil.h"

using namespace eng;

LabelUtil* LabelUtil::createLabelUtil(const char* text, int fontSize, const Color3B& colour,
                                      const char* fontFile) {
    // An empty Size stands for no fixed box, so the label fits its text.
    return createLabelUtil(text, fontSize, colour, Size(), fontFile);
}

LabelUtil* LabelUtil::createLabelUtil(const char* text, int fontSize, const Color3B& colour,
                                      const Size& dimensions, const char* fontFile) {
    auto* label = new LabelUtil();
    if (!label->initLabelUtil(text, fontSize, colour, dimensions, fontFile, TextHAlignment::CENTER,
                              TextVAlignment::CENTER)) {
        // Deleted directly because the label has not been handed to the autorelease pool yet.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelUtil::initLabelUtil(const char* text, int fontSize, const Color3B& colour, const Size& dimensions,
                              const char* fontFile, TextHAlignment hAlign, TextVAlignment vAlign) {
    // Null text or font becomes an empty string here, since the engine call may build strings from
    // them. The colour is set only once this succeeds.
    if (!initWithString(text ? text : "", fontFile ? fontFile : "", static_cast<float>(fontSize), dimensions,
                        hAlign, vAlign))
        return false;
    setColor(colour);
    return true;
}

void LabelUtil::setTextGlow(const Color3B& fillColour) {
    setColor(fillColour);
}
