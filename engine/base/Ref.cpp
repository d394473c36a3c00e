/*
 * Deletes objects when their count reaches zero, flips the flag that weak handles share, and keeps
 * the pool of deferred releases.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace eng {

Ref::~Ref() {
    if (m_alive) *m_alive = false;
}

void Ref::release() {
    assert(m_refCount > 0);
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    // A release may run a destructor that autoreleases more; swapping first keeps the loop's
    // vector unchanged.
    objects.swap(m_objects);
    for (Ref* obj : objects) obj->release();
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(m_objects.begin(), m_objects.end(), obj) != m_objects.end();
}

}  // namespace eng
