#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"

namespace eng {

class Action;
class Node;

// Runs the actions of every node. The director registers it as the first per-frame update.
//
// A target is retained while it has actions here, so a callback may remove (and drop) its own
// node during a tick: the node is freed after the tick. Actions added during a tick first step
// at the next tick. Removing an action calls its stop().
class ActionManager : public Ref, public Updatable {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on target. `paused` applies only when the target has no actions yet
    // (the node passes "not on stage"). An action already running somewhere is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // Removes the oldest action of target with that tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // Stops everything (director teardown).
    void removeAllActions();

    // Oldest running action of target with that tag, or null.
    Action* getActionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // One tick: steps every running action of every unpaused target.
    void update(float dt) override;

private:
    struct Entry {
        Action* action;  // null once removed; slots are compacted outside a tick
        bool fresh;      // added during the current tick
    };
    struct Element {
        Node* target = nullptr;  // null once retired (no actions left), until the list is compacted
        std::vector<Entry> actions;
        unsigned live = 0;
        unsigned dead = 0;  // emptied slots
        bool paused = false;
        bool queued = false;  // in m_settle
    };

    Element* find(Node* target) const;
    // Takes the action out of its slot; the caller stops and releases it.
    Action* detach(Element* element, size_t index);
    // Outside a tick: retires elements left without actions (releasing their targets) and
    // compacts slot lists once enough of them are empty. At the end of a tick `all` compacts fully.
    void settle(bool all = false);
    static void compactSlots(Element* element);

    std::vector<std::unique_ptr<Element>> m_elements;  // order targets first got an action
    std::unordered_map<Node*, Element*> m_byTarget;
    std::vector<Element*> m_settle;  // elements with emptied slots
    size_t m_retired = 0;            // retired elements still in m_elements
    int m_updating = 0;
    bool m_freshAdded = false;
};

}  // namespace eng
