/*
 * Tests object pools that hand out copies and take them back through a shared registry. A pool
 * keeps copies in use in one list and idle ones in another; Get moves a copy from the idle front
 * to the active list, or makes one if none is idle. Idle copies requested through count are made
 * in the first frame, so tests set count before calling Step.
 */
#include "utilities/Pool/ObjectPool.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class Marker : public Component {};

class PoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registry = GameObject::Create("Pools")->AddComponent<ObjectPool>();
        pool = std::make_shared<Pool>();
        // The factory receives the parent for the new copy; the registry passes its own transform,
        // as the first test checks.
        pool->poolObject = [](Transform* parent) { return GameObject::Create("Coin", parent); };
        registry->AddPool(pool);
    }
    ObjectPool* registry = nullptr;
    std::shared_ptr<Pool> pool;
};

TEST_F(PoolTest, AnEmptyPoolGrowsByOneCopyPerGet) {
    Step();
    EXPECT_TRUE(pool->deactives.empty());
    GameObject* first = registry->Get(*pool);
    ASSERT_NE(first, nullptr);
    // Get hands the copy out still switched off, so the caller places it first and activates it
    // afterwards.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &registry->transform());
    GameObject* second = registry->Get(*pool);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool->actives.size(), 2u);
}

TEST_F(PoolTest, CopiesMadeInAdvanceAreHandedOutOldestFirst) {
    // The pool is already registered, but count is read only when the first frame runs, so setting
    // it here still works.
    pool->count = 2;
    Step();
    ASSERT_EQ(pool->deactives.size(), 2u);
    GameObject* oldest = pool->deactives.front().get();
    EXPECT_EQ(registry->Get(*pool), oldest);
}

TEST_F(PoolTest, ReturnAllGivesBackTheLastFirst) {
    Step();
    GameObject* a = registry->Get(*pool);
    GameObject* b = registry->Get(*pool);
    a->SetActive(true);
    b->SetActive(true);
    pool->ReturnAll();
    EXPECT_TRUE(pool->actives.empty());
    EXPECT_FALSE(a->activeSelf());
    // The active list is emptied from its end: b goes back first, then a. The idle list then reads
    // b, a, and Get takes from the front.
    EXPECT_EQ(registry->Get(*pool), b);
}

TEST_F(PoolTest, TheRegistryRoutesCopiesHomeAndIgnoresStrangers) {
    Step();
    GameObject* copy = registry->Get(*pool);
    copy->SetActive(true);
    // The caller names no pool; the registry finds the one that handed out the copy. An object
    // from elsewhere is left as it was, still active and in no idle list.
    registry->Return(*copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(pool->deactives.size(), 1u);

    GameObject* stranger = GameObject::Create("Stranger");
    registry->Return(*stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(pool->deactives.size(), 1u);
}

TEST_F(PoolTest, ComponentPoolsMirrorObjectPools) {
    auto markers = std::make_shared<ComponentPool<Marker>>();
    markers->count = 1;
    markers->poolObject = [](Transform* parent) { return GameObject::Create("M", parent)->AddComponent<Marker>(); };
    registry->AddComponentPool(markers);
    Step();
    ASSERT_EQ(markers->deactives.size(), 1u);
    // The component version returns the component itself, while switching on and off acts on the
    // object that owns it.
    Marker* m = registry->Get(*markers);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->gameObject().activeSelf());
    m->gameObject().SetActive(true);
    registry->Return(*m);
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_EQ(markers->deactives.size(), 1u);
}

}  // namespace
