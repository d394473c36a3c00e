#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// Reference-counted base of every engine object. Created with a count of 1.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_refCount; }
    // Frees the object when the count reaches zero.
    void release();
    // Releases once at the next drain of the current autorelease pool.
    Ref* autorelease();
    int32_t getReferenceCount() const { return m_refCount; }

    // Shared flag that turns false when the object is freed (backs WeakRef).
    const std::shared_ptr<bool>& aliveFlag();

private:
    int32_t m_refCount = 1;
    std::shared_ptr<bool> m_alive;
};

// Releases every object added to it once per drain; the director drains it at frame end.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* obj) { m_objects.push_back(obj); }
    // Releases what was added; objects added during the drain wait for the next one.
    void drain();
    size_t size() const { return m_objects.size(); }
    bool contains(const Ref* obj) const;

private:
    std::vector<Ref*> m_objects;
};

// Strong RAII handle: retains while held.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) { if (m_p) m_p->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~RefPtr() { if (m_p) m_p->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(m_p, o.m_p); return *this; }
    void reset(T* p = nullptr) { RefPtr(p).swap(*this); }
    void swap(RefPtr& o) { std::swap(m_p, o.m_p); }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

// Weak handle: does not retain, reads null once the object is freed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) { reset(p); }  // NOLINT: implicit by design
    void reset(T* p = nullptr) {
        m_p = p;
        if (p) m_alive = static_cast<Ref*>(p)->aliveFlag(); else m_alive.reset();
    }
    T* get() const { return (m_alive && *m_alive) ? m_p : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_p = nullptr;
    std::shared_ptr<bool> m_alive;
};

// new + init(args...) + autorelease; a failed init frees the object and returns null.
template <class T, class... Args>
T* createRef(Args&&... args) {
    T* obj = new T();
    if (!obj->init(std::forward<Args>(args)...)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace eng
