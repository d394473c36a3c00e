#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// Ordered list that retains what it holds (a hand of cards, a pile, a list of tabs). Null is
// never stored. forEach() may be used while the callback adds or removes elements.
template <class T = Ref>
class RefArray : public Ref {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    explicit RefArray(size_t capacity = 0) { m_items.reserve(capacity); }
    ~RefArray() override { clear(); }

    // Autoreleased.
    static RefArray* create(size_t capacity = 0) {
        auto* array = new RefArray(capacity);
        array->autorelease();
        return array;
    }

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    size_t capacity() const { return m_items.capacity(); }

    // Null when out of range.
    T* at(size_t index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    T* back() const { return m_items.empty() ? nullptr : m_items.back(); }
    // First position of the object, npos when absent.
    size_t indexOf(const T* object) const {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] == object) return i;
        return npos;
    }
    bool contains(const T* object) const { return indexOf(object) != npos; }

    void add(T* object) {
        if (!object) return;
        object->retain();
        m_items.push_back(object);
    }
    // An index past the end appends.
    void insert(size_t index, T* object) {
        if (!object) return;
        object->retain();
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())),
                       object);
    }
    bool removeAt(size_t index) {
        if (index >= m_items.size()) return false;
        T* object = m_items[index];
        // Out of the list before the release, which may free it and run code that reads the list.
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
        return true;
    }
    // Removes the first occurrence.
    bool remove(const T* object) { return removeAt(indexOf(object)); }
    void clear() {
        std::vector<T*> items;
        items.swap(m_items);
        for (T* object : items) object->release();
    }

    // Calls fn(object) for each element present when the walk began, in order, skipping those
    // removed meanwhile; elements added meanwhile wait for the next walk. Each stays alive for
    // its call.
    template <class Fn>
    void forEach(Fn fn) const {
        const std::vector<RefPtr<T>> snapshot(m_items.begin(), m_items.end());
        for (const RefPtr<T>& object : snapshot)
            if (contains(object.get())) fn(object.get());
    }

    // Plain iteration; the list must not change during it (forEach() allows that).
    typename std::vector<T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<T*> m_items;
};

}  // namespace eng
