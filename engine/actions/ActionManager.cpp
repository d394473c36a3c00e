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
    element->actions.push_back({action, m_updating > 0});
    ++element->live;
    action->startWithTarget(target);
}

Action* ActionManager::detach(Element* element, size_t index) {
    Action* action = element->actions[index].action;
    element->actions[index].action = nullptr;
    action->m_managedBy = nullptr;
    --element->live;
    m_dirty = true;
    return action;
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->m_managedBy) return;
    Element* element = find(action->m_managedBy);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].action == action) {
            detach(element, i);
            action->stop();
            action->release();
            break;
        }
    }
    compact();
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
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    // Take them all out first: a stop() may call back into the manager.
    std::vector<Action*> removed;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].action) removed.push_back(detach(element, i));
    }
    for (Action* action : removed) {
        action->stop();
        action->release();
    }
    compact();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& element : m_elements) targets.push_back(element->target);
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
        for (size_t i = 0; i < element->actions.size() && !element->paused; ++i) {
            Action* action = element->actions[i].action;
            if (!action || element->actions[i].fresh) continue;
            // The step may remove this action (and free the last other reference to it).
            action->retain();
            action->step(dt);
            if (element->actions[i].action == action && action->isDone()) {
                detach(element, i);
                action->stop();
                action->release();
            }
            action->release();
        }
    }
    --m_updating;
    if (m_updating == 0) {
        for (const auto& element : m_elements) {
            for (Entry& entry : element->actions) entry.fresh = false;
        }
    }
    compact();
}

void ActionManager::compact() {
    if (m_updating > 0 || !m_dirty) return;
    m_dirty = false;
    std::vector<Node*> released;
    size_t kept = 0;
    for (size_t e = 0; e < m_elements.size(); ++e) {
        Element* element = m_elements[e].get();
        auto& actions = element->actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(),
                                     [](const Entry& entry) { return entry.action == nullptr; }),
                      actions.end());
        if (element->live == 0) {
            m_byTarget.erase(element->target);
            released.push_back(element->target);
            m_elements[e].reset();
        } else {
            if (kept != e) m_elements[kept] = std::move(m_elements[e]);
            ++kept;
        }
    }
    m_elements.resize(kept);
    // Last: releasing a target may free it, and its destructor may call back in.
    for (Node* target : released) target->release();
}

}  // namespace eng
