/*
 * Exercises the pool that hands out numbered copies of a template and parks them for reuse. Spawn
 * takes a parked copy if there is one and otherwise makes the next; Despawn hides a copy and moves
 * it under the pool's container. The tests tell a reused copy from a new one by pointer, by name
 * or by the pool's nextId.
 */
#include <gtest/gtest.h>

#include "engine/platform/Resources.h"
#include "game/foundation/SmartPool.h"
#include "support/TempFolder.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using game::SmartPool;

namespace {

struct Counter : engine::Behaviour, game::ISpawnable {
    int spawns = 0;
    void OnSpawn() override { ++spawns; }
};

class SmartPoolTest : public testsupport::EngineFixture {
protected:
    // The fixture owns the template; its raw address is the key under which pool->pools files the
    // copies.
    std::unique_ptr<GameObject> coin = [] {
        auto t = GameObject::CreateDetached("coin");
        t->AddComponent<Counter>();
        return t;
    }();
    SmartPool* pool = SmartPool::Instance();
    GameObject* layer = GameObject::Create("obTrf");
};

TEST_F(SmartPoolTest, CopiesAreNumberedAndAParkedOneIsReusedFirst) {
    GameObject* a = pool->Spawn(coin.get(), layer);
    GameObject* b = pool->Spawn(coin.get(), layer);
    GameObject* c = pool->Spawn(coin.get(), layer);
    EXPECT_EQ(a->name, "coin_00");
    EXPECT_EQ(b->name, "coin_01");
    EXPECT_EQ(c->name, "coin_02");
    EXPECT_EQ(b->parent(), layer);

    pool->Despawn(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->parent(), pool->Container());
    EXPECT_EQ(pool->Spawn(coin.get(), layer), b);
    EXPECT_TRUE(b->activeInHierarchy());
    // One call for the first spawn and one for the reuse: a parked copy is told again that it was
    // spawned.
    EXPECT_EQ(b->GetComponent<Counter>()->spawns, 2);
}

TEST_F(SmartPoolTest, TheEleventhCopyIsNumberedTen) {
    GameObject* last = nullptr;
    for (int i = 0; i < 11; ++i) last = pool->Spawn(coin.get(), layer);
    EXPECT_EQ(last->name, "coin_10");
}

TEST_F(SmartPoolTest, DespawningTwiceParksOnceAndUnpooledObjectsAreOnlyHidden) {
    GameObject* a = pool->Spawn(coin.get(), layer);
    pool->Despawn(a);
    // Were the copy parked twice, both spawns below would return it; instead the second has to
    // make coin_01.
    pool->Despawn(a);
    EXPECT_EQ(pool->Spawn(coin.get(), layer), a);
    EXPECT_EQ(pool->Spawn(coin.get(), layer)->name, "coin_01");

    GameObject* stranger = GameObject::Create("stranger", layer);
    pool->Despawn(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(stranger->parent(), layer);
    EXPECT_EQ(pool->pools.size(), 1u);
}

TEST_F(SmartPoolTest, ACopyDestroyedWhileParkedIsSkipped) {
    GameObject* a = pool->Spawn(coin.get(), layer);
    GameObject* b = pool->Spawn(coin.get(), layer);
    pool->Despawn(a);
    pool->Despawn(b);
    // b was parked last, and the next spawn must pass over it to a. Numbers are not given out
    // again: with 00 and 01 used, the new copy is 02.
    engine::Destroy(b);
    Frames(1);
    EXPECT_EQ(pool->Spawn(coin.get(), layer), a);
    EXPECT_EQ(pool->Spawn(coin.get(), layer)->name, "coin_02");
}

TEST_F(SmartPoolTest, PreloadParksCopiesAndAWarmPoolMakesNoneNew) {
    pool->Preload(coin.get(), 3);
    EXPECT_EQ(pool->Container()->childCount(), 3u);
    for (int i = 0; i < 3; ++i) pool->Spawn(coin.get(), layer);
    EXPECT_EQ(pool->pools.at(coin.get())->nextId, 3);
}

TEST_F(SmartPoolTest, PreloadResourceParksCopiesOfEveryTemplateOfAFolder) {
    tiptoe_test::TempFolder folder;
    folder.Write("Vfxs/dust.json", R"({"name": "dust"})");
    folder.Write("Vfxs/spark.json", R"({"name": "spark"})");
    engine.resources().SetRoot(folder.Path());
    // Two templates with two copies each give four children, grouped by template, so the first is
    // dust_00 and the last spark_01.
    pool->PreloadResource("Vfxs", 2);
    ASSERT_EQ(pool->Container()->childCount(), 4u);
    EXPECT_EQ(pool->Container()->GetChild(0)->name, "dust_00");
    EXPECT_EQ(pool->Container()->GetChild(3)->name, "spark_01");
}

}  // namespace
