#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {

class ScrollView;

// Told whenever a scroll view's offset changes.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // Every offset change: set, dragged, animated or decelerating frames.
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    // Never called: the view does not zoom. Kept so delegates written for zooming views build.
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

// A window of viewSize onto a larger container. The container's bottom-left sits at the
// content offset: the maximum offset is (0, 0), the minimum view - content * container scale,
// so the top of the content shows at (0, min y). One finger drags it; after release it slides
// (speed x0.95 per frame) and bounces back into range. Touches are claimed without swallowing,
// only while the view and its ancestors are visible and the touch begins inside the view.
//
// Sizes: the node's own content size is the view size (hit tests, tree dump), while
// ScrollView::setContentSize / getContentSize mean the container's.
class ScrollView : public Layer {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    // Duration of the animated offset change and of the bounce back into range.
    static constexpr float kBounceDuration = 0.15f;
    // Distance a finger travels before the touch counts as a drag.
    static constexpr float kDragThreshold = 8.0f;
    // Per-frame slide speed factor after release, and the speed below which the slide stops.
    static constexpr float kDeceleration = 0.95f;
    static constexpr float kStopSpeed = 1.0f;

    // A null container makes an empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    static ScrollView* create();
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    const char* typeName() const override { return "ScrollView"; }
    void describe(std::string& out) const override;

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    // Replaces the container (the old one is removed with cleanup); its offset starts at (0, 0).
    void setContainer(Node* container);
    Node* getContainer() const { return m_container; }
    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    // Moves the container. Animated runs over kBounceDuration. Without bounce the offset is kept
    // within range.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // The nearest offset within range (content smaller than the view: left and top aligned).
    Vec2 clampOffset(Vec2 offset) const;
    bool isOffsetAnimating() const;

    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    // Children outside the view rectangle are cut off (default on).
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    // Off locks the content: touches are still claimed (table taps work), but nothing drags or slides.
    void setDragEnabled(bool enabled);
    bool isDragEnabled() const { return m_dragEnabled; }

    // A finger is down on the view.
    bool isDragging() const { return m_dragging; }
    // The finger travelled past the drag threshold.
    bool isTouchMoved() const { return m_touchMoved; }

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // The view and every ancestor are visible and on stage.
    bool isVisibleOnStage() const;
    // A world point inside the view rectangle.
    bool isTouchInside(const Vec2& world) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    // Also forgets the tracked finger: the dispatcher sends no cancel to a removed handler.
    void unregisterWithTouchDispatcher() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

    // One frame of the slide after release; scheduled on the view, so unscheduling the view stops it.
    void deaccelerateScrolling(float dt);
    // Brings the offset back into range, animated (the bounce) or at once.
    void relocateContainer(bool animated);

protected:
    ScrollView();
    ~ScrollView() override;

    // Runs after every offset change; the default tells the delegate.
    virtual void onScrolled();

    Node* m_container = nullptr;  // a child of the view
    Size m_viewSize;
    Direction m_direction = Direction::BOTH;
    ScrollViewDelegate* m_delegate = nullptr;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_dragEnabled = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Touch* m_touch = nullptr;  // the tracked finger, valid while m_dragging
    Vec2 m_touchPoint;         // last finger position in the view's space
    Vec2 m_scrollDistance;     // last drag step, the slide's starting speed

private:
    // Moves the container (kept in range without bounce) and reports the scroll.
    void applyOffset(Vec2 offset);
    void stopOffsetAnimation();
    void endTouch();
    Vec2 restrictToDirection(Vec2 v) const;
};

}  // namespace eng
