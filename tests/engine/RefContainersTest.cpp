/*
 * Checks that RefArray and RefDictionary hold one reference per stored entry, keep their order,
 * and can be changed from inside their own forEach. The fixture owns four items with one reference
 * each, so a count of 1 means that no container holds the item, and any extra is a container's.
 * Items write their name to a shared list when destroyed, which lets the tests see the moment of
 * freeing as well as the counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefArray.h"
#include "engine/base/RefDictionary.h"

namespace {

using eng::RefArray;
using eng::RefDictionary;

struct Item : eng::Ref {
    explicit Item(std::string n, std::vector<std::string>* freed) : name(std::move(n)), m_freed(freed) {}
    // Writes to a list the item does not own, so that list must outlive the item.
    ~Item() override { m_freed->push_back(name); }
    std::string name;

private:
    std::vector<std::string>* m_freed;
};

class RefContainersTest : public ::testing::Test {
protected:
    // Items owned by the test until TearDown; the containers add their own references.
    void SetUp() override {
        // A new item starts with one reference, which belongs to the test.
        for (const char* n : {"a", "b", "c", "d"}) items.push_back(new Item(n, &freed));
    }
    void TearDown() override {
        // Released rather than deleted, so a reference leaked by a container keeps the item alive.
        for (Item* i : items) i->release();
    }
    Item* a() const { return items[0]; }
    Item* b() const { return items[1]; }
    Item* c() const { return items[2]; }
    Item* d() const { return items[3]; }
    static std::string names(const RefArray<Item>& array) {
        std::string out;
        for (Item* i : array) out += i->name;
        return out;
    }

    std::vector<Item*> items;
    std::vector<std::string> freed;
};

TEST_F(RefContainersTest, ArrayEditsKeepOrderAndReferences) {
    struct Row {
        const char* what;
        std::function<bool(RefArray<Item>&)> edit;  // returns what the edit returned
        bool result;
        std::string after;
    };
    // The rows run in order on one array, so each expected text builds on the row before. "dabcd"
    // holds d twice; removing d takes the front one and leaves "abcd", and removing index 1 then
    // gives "acd". Index 3 equals the size by then and is refused. The comma expressions yield
    // true where the edit's own result is not examined.
    const std::vector<Row> rows = {
        {"add", [&](RefArray<Item>& r) { return r.add(a()), r.add(b()), r.add(c()), true; }, true, "abc"},
        {"add null", [](RefArray<Item>& r) { return r.add(nullptr), true; }, true, "abc"},
        {"insert at 0", [&](RefArray<Item>& r) { return r.insert(0, d()), true; }, true, "dabc"},
        {"insert past the end appends", [&](RefArray<Item>& r) { return r.insert(99, d()), true; }, true,
         "dabcd"},
        {"remove takes the first", [&](RefArray<Item>& r) { return r.remove(d()); }, true, "abcd"},
        {"remove at 1", [](RefArray<Item>& r) { return r.removeAt(1); }, true, "acd"},
        {"remove at the size", [](RefArray<Item>& r) { return r.removeAt(3); }, false, "acd"},
        {"remove an absent one", [&](RefArray<Item>& r) { return r.remove(b()); }, false, "acd"},
    };
    // The argument reserves room and adds no entries; the array still starts empty.
    RefArray<Item> array(13);
    EXPECT_GE(array.capacity(), 13u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.edit(array), row.result);
        EXPECT_EQ(names(array), row.after);
    }
    EXPECT_EQ(array.indexOf(c()), 1u);
    EXPECT_EQ(array.indexOf(b()), RefArray<Item>::npos);
    EXPECT_EQ(array.at(2), d());
    EXPECT_EQ(array.at(3), nullptr);
    EXPECT_EQ(array.back(), d());
    EXPECT_EQ(a()->getReferenceCount(), 2);
    EXPECT_EQ(b()->getReferenceCount(), 1);
    EXPECT_EQ(d()->getReferenceCount(), 2) << "inserted twice, removed once";
    array.clear();
    EXPECT_TRUE(array.empty());
    for (Item* i : items) EXPECT_EQ(i->getReferenceCount(), 1) << i->name;
}

TEST_F(RefContainersTest, ArrayWalkSurvivesRemovalAndAdditionFromTheCallback) {
    auto* array = new RefArray<Item>();
    array->add(a());
    array->add(b());
    array->add(c());
    array->add(new Item("own", &freed));  // held by the array only
    // Gives up the reference from new, so that taking "own" out of the array could free it.
    array->back()->release();
    std::string seen;
    // The array starts as a, b, c, own. The first callback removes b, appends d, and then index 2
    // is "own", which leaves a, c, d. The walk skips what was removed, does not reach d, and keeps
    // "own" alive until it ends.
    array->forEach([&](Item* i) {
        seen += i->name + " ";
        if (i == a()) {
            array->remove(b());  // not visited
            array->add(d());     // waits for the next walk
            array->removeAt(2);  // "own": freed only once the walk lets go
            EXPECT_TRUE(freed.empty());
        }
    });
    EXPECT_EQ(seen, "a c ");
    EXPECT_EQ(freed, (std::vector<std::string>{"own"}));
    EXPECT_EQ(names(*array), "acd");
    array->release();
    for (Item* i : items) EXPECT_EQ(i->getReferenceCount(), 1) << i->name;
}

TEST_F(RefContainersTest, DictionaryByStringOrIntRetainsReplacesAndWalksSafely) {
    RefDictionary<std::string, Item> byName;
    byName.set("frames", a());
    byName.set("metadata", b());
    byName.set("frames", c());  // a is let go
    // Storing null leaves no entry behind, so the key does not show up in keys().
    byName.set("none", nullptr);
    EXPECT_EQ(byName.get("frames"), c());
    EXPECT_EQ(byName.get("missing"), nullptr);
    EXPECT_FALSE(byName.contains("none"));
    EXPECT_EQ(byName.keys(), (std::vector<std::string>{"frames", "metadata"}));
    EXPECT_EQ(a()->getReferenceCount(), 1);
    EXPECT_EQ(c()->getReferenceCount(), 2);
    byName.set("frames", c());  // the same object again keeps one reference
    EXPECT_EQ(c()->getReferenceCount(), 2);

    RefDictionary<int, Item> byTag;
    byTag.set(7, a());
    byTag.set(-1, b());
    byTag.set(3, c());
    std::vector<int> seen;
    // The walk goes in key order, so -1 comes first although 7 was set before it. Its callback
    // removes or replaces the entries still ahead, which is why no other key is seen.
    byTag.forEach([&](int key, Item*) {
        seen.push_back(key);
        if (key == -1) {
            byTag.remove(3);    // not visited
            byTag.set(7, d());  // replaced: not visited with its old value
            byTag.set(9, a());  // waits for the next walk
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{-1}));
    EXPECT_EQ(byTag.keys(), (std::vector<int>{-1, 7, 9}));
    EXPECT_TRUE(byTag.remove(-1));
    // Removing a key that is already gone reports false.
    EXPECT_FALSE(byTag.remove(-1));
    byTag.clear();
    byName.clear();
    for (Item* i : items) EXPECT_EQ(i->getReferenceCount(), 1) << i->name;
}

}  // namespace
