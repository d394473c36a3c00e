#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace eng {

class ProgressTimer;
class Sprite;

// A track with a progress fill up to a thumb, horizontal or vertical. The value lies in
// [minimum, maximum]; settable values are further held inside the allowed range (which
// setting the minimum or maximum resets to it). With maximum below minimum the value stays
// at the minimum. Every setValue, from code or from a touch, calls the value-changed handler.
// A touch on the track or the thumb moves the value under the finger; the thumb is tinted
// grey while pressed. Values are doubles so large amounts keep every digit.
// Honours its anchor (default centre); content size = the track's.
class Slider : public Layer {
public:
    enum class Direction { HORIZONTAL, VERTICAL };

    // Names are sprite frames or image files (a missing picture: labelled placeholder).
    static Slider* create(const std::string& track, const std::string& progress, const std::string& thumb,
                          Direction direction = Direction::HORIZONTAL);
    static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb,
                          Direction direction = Direction::HORIZONTAL);
    bool init() override;
    bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb, Direction direction);

    const char* typeName() const override { return "Slider"; }
    void describe(std::string& out) const override;

    Direction getDirection() const { return m_direction; }
    void setDirection(Direction direction);

    // Also sets the allowed minimum; the value is set again (handler called).
    void setMinimumValue(double value);
    double getMinimumValue() const { return m_minimum; }
    // Also sets the allowed maximum; the value is set again (handler called).
    void setMaximumValue(double value);
    double getMaximumValue() const { return m_maximum; }
    void setMinimumAllowedValue(double value);
    double getMinimumAllowedValue() const { return m_minimumAllowed; }
    void setMaximumAllowedValue(double value);
    double getMaximumAllowedValue() const { return m_maximumAllowed; }
    // Clamped into the allowed range (and [minimum, maximum]); moves the thumb; calls the handler.
    void setValue(double value);
    double getValue() const { return m_value; }

    // The handler gets the slider as sender; the target is not retained.
    void setValueChangedHandler(Ref* target, SEL_MenuHandler selector);

    Sprite* getTrackSprite() const { return m_track.get(); }
    Sprite* getProgressSprite() const { return m_progressSprite.get(); }
    ProgressTimer* getProgressTimer() const { return m_progress.get(); }
    Sprite* getThumbSprite() const { return m_thumb.get(); }

    // Thumb position (slider space) for a value; the minimum end for an empty range.
    Vec2 locationForValue(double value) const;
    // Value under a point in slider space, clamped into [minimum, maximum].
    double valueForLocation(const Vec2& location) const;
    // The touch lies on the track or on the thumb.
    bool isTouchInside(const Touch* touch) const;
    bool isTracking() const { return m_tracking; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    // True when this slider and all its ancestors are visible.
    bool isVisibleOnStage() const;
    // Thumb and progress for the current value.
    void layoutForValue();
    void pressThumb();
    void releaseThumb();

private:
    RefPtr<Sprite> m_track;
    RefPtr<Sprite> m_progressSprite;
    RefPtr<ProgressTimer> m_progress;
    RefPtr<Sprite> m_thumb;
    Direction m_direction = Direction::HORIZONTAL;
    double m_minimum = 0, m_maximum = 1;
    double m_minimumAllowed = 0, m_maximumAllowed = 1;
    double m_value = 0;
    bool m_tracking = false;
    Color3B m_thumbColor;
    WeakRef<Ref> m_target;
    SEL_MenuHandler m_selector = nullptr;
};

}  // namespace eng
