/*
 * Keeps a list of actions for each target node and steps them once per tick. A node's first action
 * creates an Element, reached through m_byTarget for lookup and through m_elements for stepping in
 * order. Removal happens in two stages: detach() only empties the slot and queues the element,
 * then settle() compacts lists and releases targets once no tick is running. That lets start, step
 * and stop callbacks add or remove actions without moving slots under a loop. The manager holds
 * one reference to each action it runs and one to each target that has an Element.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENG_LOGW("ActionManager: addAction ignored: %s", action ? "no target" : "no action");
        return;
    }
    // An action records a single target and slot, so it can be in only one list at a time.
    if (action->m_managedBy) {
        ENG_LOGW("ActionManager: addAction ignored: action is already running");
        return;
    }
    Element* element = find(target);
    if (!element) {
        auto owned = std::make_unique<Element>();
        element = owned.get();
        element->target = target;
        element->paused = paused;
        target->retain();
        m_byTarget[target] = element;
        m_elements.push_back(std::move(owned));
    }
    action->retain();
    action->m_managedBy = target;
    action->m_managedSlot = element->actions.size();
    element->actions.push_back({action, m_updating > 0});
    m_freshAdded = m_freshAdded || m_updating > 0;
    ++element->live;
    // Comes last, when the entry and the counts are complete, because starting may call back into
    // the manager.
    action->startWithTarget(target);
}

// Leaves the slot in place so that indices held by a running loop stay valid. The returned action
// still carries the manager's reference. Clearing m_managedBy first means the action already
// counts as not running when its stop() is called.
Action* ActionManager::detach(Element* element, size_t index) {
    Action* action = element->actions[index].action;
    element->actions[index].action = nullptr;
    action->m_managedBy = nullptr;
    --element->live;
    ++element->dead;
    // The flag keeps an element from being queued twice when several of its actions go.
    if (!element->queued) {
        element->queued = true;
        m_settle.push_back(element);
    }
    return action;
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->m_managedBy) return;
    Element* element = find(action->m_managedBy);
    if (!element) return;
    // The slot stored on the action saves a search; compactSlots() keeps it up to date.
    size_t slot = action->m_managedSlot;
    if (slot >= element->actions.size() || element->actions[slot].action != action) return;
    detach(element, slot);
    action->stop();
    action->release();
    settle();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i].action;
        if (action && action->getTag() == tag) {
            detach(element, i);
            action->stop();
            action->release();
            break;
        }
    }
    settle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    // Take them all out first: a stop() may call back into the manager. Most targets run one
    // or two actions, which need no list.
    Action* few[4];
    size_t count = 0;
    std::vector<Action*> many;
    // Must be read before the loop, as detach() lowers live. A reserved capacity also tells the
    // loop below which list to fill.
    if (element->live > 4) many.reserve(element->live);
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (!element->actions[i].action) continue;
        Action* action = detach(element, i);
        if (many.capacity() > 0)
            many.push_back(action);
        else
            few[count++] = action;
    }
    for (size_t i = 0; i < count; ++i) {
        few[i]->stop();
        few[i]->release();
    }
    for (Action* action : many) {
        action->stop();
        action->release();
    }
    settle();
}

void ActionManager::removeAllActions() {
    // The targets are copied first because each removal may compact m_elements.
    std::vector<Node*> targets;
    for (const auto& element : m_elements)
        if (element->target) targets.push_back(element->target);
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (const Entry& entry : element->actions) {
        if (entry.action && entry.action->getTag() == tag) return entry.action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Element* element = find(target);
    return element ? element->live : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    ++m_updating;
    // Elements and slots are only appended during the tick, so indices stay valid; anything
    // appended now is marked fresh and waits for the next tick.
    for (size_t e = 0; e < m_elements.size(); ++e) {
        Element* element = m_elements[e].get();
        if (!element->target) continue;
        // The pause flag is tested before each action, so a step that pauses its own target holds
        // back the rest of the list.
        for (size_t i = 0; i < element->actions.size() && !element->paused; ++i) {
            Action* action = element->actions[i].action;
            if (!action || element->actions[i].fresh) continue;
            // The step may remove this action (and free the last other reference to it).
            action->retain();
            action->step(dt);
            // The slot is read again because the step may have removed the action, which was then
            // already stopped and released. It is indexed afresh since an added action can
            // reallocate the vector.
            if (element->actions[i].action == action && action->isDone()) {
                detach(element, i);
                action->stop();
                action->release();
            }
            action->release();
        }
    }
    --m_updating;
    // Only the outermost tick clears the fresh marks, and the scan is skipped when nothing was
    // added.
    if (m_updating == 0 && m_freshAdded) {
        m_freshAdded = false;
        for (const auto& element : m_elements) {
            for (Entry& entry : element->actions) entry.fresh = false;
        }
    }
    settle(true);
}

void ActionManager::compactSlots(Element* element) {
    auto& actions = element->actions;
    size_t kept = 0;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i].action) continue;
        actions[i].action->m_managedSlot = kept;
        actions[kept++] = actions[i];
    }
    actions.resize(kept);
    element->dead = 0;
}

// During a tick this does nothing; the queue waits for the call at the end of update(). `all`
// affects only the list of elements, not the slot lists.
void ActionManager::settle(bool all) {
    if (m_updating > 0) return;
    Node* released = nullptr;  // the usual case: one target left without actions
    std::vector<Node*> moreReleased;
    while (!m_settle.empty()) {
        Element* element = m_settle.back();
        m_settle.pop_back();
        element->queued = false;
        // An element that gained a new action since it was queued has live above 0 and is kept. A
        // retired one loses its pause state and its place in the order, as the next addAction()
        // creates a new Element.
        if (element->live == 0) {
            m_byTarget.erase(element->target);
            if (released)
                moreReleased.push_back(element->target);
            else
                released = element->target;
            element->target = nullptr;
            element->actions = std::vector<Entry>();
            element->dead = 0;
            // Counted rather than erased at once: outside a tick the list is compacted when over
            // half is retired, so 3 of 5 triggers it and 2 of 4 does not.
            ++m_retired;
        } else if (element->dead * 2 > element->actions.size()) {
            // Emptied slots are skipped until they are half the list: compaction stays linear.
            compactSlots(element);
        }
    }
    if (m_retired > 0 && (all || m_retired * 2 > m_elements.size())) {
        m_elements.erase(
            std::remove_if(m_elements.begin(), m_elements.end(),
                           [](const std::unique_ptr<Element>& e) { return e->target == nullptr; }),
            m_elements.end());
        m_retired = 0;
    }
    // Last: releasing a target may free it, and its destructor may call back in.
    if (released) released->release();
    for (Node* target : moreReleased) target->release();
}

}  // namespace eng
