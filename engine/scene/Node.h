#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class ActionManager;
class Renderer;
class Touch;

// Tag of a node that has none.
constexpr int kNodeTagInvalid = -1;

// Element of the scene graph. Children draw in order of z, then insertion; those with
// negative z before the node itself. Degrees are clockwise, y points up.
class Node : public Ref, public Updatable {
public:
    static Node* create();
    virtual bool init();
    Node();
    ~Node() override;

    virtual const char* typeName() const { return "Node"; }
    // Appends subclass detail (text, frame name, priority...) to the scene-tree dump line.
    virtual void describe(std::string& /*out*/) const {}

    // --- geometry properties
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    // Normalised anchor; negatives and values above 1 are allowed.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the bottom-left corner instead of the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // scaleX (the two usually agree).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }
    // Extra x scale about the anchor applied when drawing only (orbit flip); hit tests ignore it.
    void setWidthFactor(float factor);
    float getWidthFactor() const { return m_widthFactor; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    // z among the siblings; a child's change reorders it under its parent.
    virtual void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // --- colour and opacity (displayed = own x parent's displayed when the parent cascades)
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_realOpacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    void setCascadeOpacityEnabled(bool on);
    void setCascadeColorEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- children
    void addChild(Node* child);
    void addChild(Node* child, int z);
    // Ignored (one log line) for null, a node that already has a parent, or an ancestor.
    virtual void addChild(Node* child, int z, int tag);
    // First direct child with the tag.
    Node* getChildByTag(int tag) const;
    virtual void reorderChild(Node* child, int z);
    const std::vector<Node*>& getChildren() const {
        if (m_childrenUnsorted) sortChildren();
        return m_children;
    }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    bool isRunning() const { return m_running; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Without cleanup the subtree keeps its actions and timers (paused while off stage).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // --- geometry
    // (0, 0, content size) mapped into the parent's space.
    Rect boundingBox() const;
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // World point inside (0, 0, content size) of this node.
    bool hitTest(const Vec2& world) const;

    // --- life cycle (each runs over the subtree; enter resumes, exit pauses timers and actions)
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the subtree's actions and timers.
    virtual void cleanup();

    // --- drawing
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // world maps this node's space (0, 0, content size) to design units.
    virtual void draw(Renderer& renderer, const AffineTransform& world);
    void update(float /*dt*/) override {}

    // --- actions (run by the director's action manager; paused while off stage)
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    void stopAllActions();
    unsigned getNumberOfRunningActions() const;

    // --- timers (the director's scheduler; paused while off stage)
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void unscheduleAllSelectors();
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- user data
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setUserObject(Ref* object) { m_userObject.reset(object); }
    Ref* getUserObject() const { return m_userObject.get(); }

protected:
    void markTransformDirty() { m_transformDirty = true; }
    // nodeToParent with the width factor, concatenated with the parent's world transform.
    AffineTransform worldTransformFor(const AffineTransform& parentTransform) const;
    // The body of visit() once the world transform is known: children with z < 0, draw(), the rest.
    // Children are retained while visited, so any of them may remove itself or a sibling.
    void visitChildrenAndDraw(Renderer& renderer, const AffineTransform& world);
    // Snapshot of the children, each retained, for loops that may change the list.
    std::vector<RefPtr<Node>> childrenSnapshot() const;

private:
    void insertChild(Node* child);
    // Orders the children by (z, arrival) after z changes, once, when the order is next needed.
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);
    // Exit hooks of a child, guarded so a child removing itself in its onExit exits once.
    static void exitChild(Node* child, bool transitionStart);
    uint8_t parentDisplayedOpacity() const;
    Color3B parentDisplayedColor() const;
    Scheduler* scheduler() const;
    ActionManager* actionManager() const;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0, m_skewY = 0;
    float m_widthFactor = 1;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_transitionFinished = false;
    bool m_detaching = false;
    bool m_exiting = false;  // inside an exit sent by the parent or a removal
    mutable bool m_transformDirty = true;
    int m_zOrder = 0;
    int m_tag = kNodeTagInvalid;
    uint64_t m_orderOfArrival = 0;
    Color3B m_realColor, m_displayedColor;
    uint8_t m_realOpacity = 255, m_displayedOpacity = 255;
    mutable AffineTransform m_transform;
    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;  // retained, sorted by (z, arrival) unless marked unsorted
    mutable bool m_childrenUnsorted = false;
    void* m_userData = nullptr;
    RefPtr<Ref> m_userObject;
};

}  // namespace eng
