#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// String- or int-keyed map that retains its values, keys in ascending order. Null is never
// stored. forEach() may be used while the callback sets or removes entries.
template <class Key, class T = Ref>
class RefDictionary : public Ref {
    static_assert(std::is_same<Key, std::string>::value || std::is_integral<Key>::value,
                  "keys are strings or integers");

public:
    RefDictionary() = default;
    ~RefDictionary() override { clear(); }

    // Autoreleased.
    static RefDictionary* create() {
        auto* dictionary = new RefDictionary();
        dictionary->autorelease();
        return dictionary;
    }

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    // Null when absent.
    T* get(const Key& key) const {
        auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : it->second;
    }
    bool contains(const Key& key) const { return m_items.count(key) != 0; }

    // Replaces (and releases) what the key held; null removes the entry.
    void set(const Key& key, T* object) {
        if (!object) {
            remove(key);
            return;
        }
        object->retain();
        auto it = m_items.find(key);
        if (it == m_items.end()) {
            m_items.emplace(key, object);
            return;
        }
        T* old = it->second;
        it->second = object;
        old->release();
    }
    bool remove(const Key& key) {
        auto it = m_items.find(key);
        if (it == m_items.end()) return false;
        T* old = it->second;
        // Out of the map before the release, which may free it and run code that reads the map.
        m_items.erase(it);
        old->release();
        return true;
    }
    void clear() {
        std::map<Key, T*> items;
        items.swap(m_items);
        for (auto& entry : items) entry.second->release();
    }

    std::vector<Key> keys() const {
        std::vector<Key> out;
        out.reserve(m_items.size());
        for (const auto& entry : m_items) out.push_back(entry.first);
        return out;
    }

    // Calls fn(key, object) for each entry present when the walk began, in key order, skipping
    // entries removed or replaced meanwhile. Each value stays alive for its call.
    template <class Fn>
    void forEach(Fn fn) const {
        std::vector<std::pair<Key, RefPtr<T>>> snapshot;
        snapshot.reserve(m_items.size());
        for (const auto& entry : m_items) snapshot.emplace_back(entry.first, entry.second);
        for (const auto& entry : snapshot)
            if (get(entry.first) == entry.second.get()) fn(entry.first, entry.second.get());
    }

private:
    std::map<Key, T*> m_items;
};

}  // namespace eng
