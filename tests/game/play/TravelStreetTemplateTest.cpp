#include <gtest/gtest.h>

#include <string>

#include "engine/serial/TemplateLibrary.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "support/RunFixture.h"

namespace {

using engine::GameObject;

/// The bonus street's scene template against the level's: its cat is a copy of the level's
/// cat (a template cannot change what it places, so the two are kept alike here), made a
/// travel cat, and the street has the road tiles its controller recycles.
class TravelStreetTemplateTest : public testsupport::RunFixture {
protected:
    const GameObject* Load(const char* path) {
        std::string error;
        const GameObject* tmpl = engine.templates().Load(path, &error);
        EXPECT_NE(tmpl, nullptr) << error;
        return tmpl;
    }
};

TEST_F(TravelStreetTemplateTest, TheBonusStreetsCatIsTheLevelsCatMadeATravelCat) {
    const GameObject* street = Load("Scenes/TravelStreet");
    const GameObject* levelCat = Load("Characters/Cat");
    ASSERT_TRUE(street && levelCat);
    const auto* travel = street->GetComponentInChildren<game::PlayerController>(true);
    const auto* level = levelCat->GetComponent<game::PlayerController>();
    ASSERT_TRUE(travel && level);
    EXPECT_TRUE(travel->travelCharacter);
    EXPECT_FALSE(level->travelCharacter);
    EXPECT_EQ(travel->speedMove, level->speedMove);
    EXPECT_EQ(travel->forceJump, level->forceJump);
    EXPECT_EQ(travel->timeJumpUp, level->timeJumpUp);
    EXPECT_EQ(travel->timeJumpDown, level->timeJumpDown);
    EXPECT_EQ(travel->limitJumpCount, level->limitJumpCount);
}

TEST_F(TravelStreetTemplateTest, TheBonusStreetWakesWithItsCatPetLayerAndTwoRoadTiles) {
    const GameObject* street = Load("Scenes/TravelStreet");
    ASSERT_NE(street, nullptr);
    GameObject* copy = engine::Instantiate(*street);
    auto* travel = copy->GetComponent<game::GameplayTravelController>();
    ASSERT_NE(travel, nullptr);
    EXPECT_NE(travel->street.playerController.Get(), nullptr);
    EXPECT_NE(travel->street.petController.Get(), nullptr);
    EXPECT_NE(travel->street.obTrf, nullptr);
    EXPECT_NE(travel->street.playerShadow, nullptr);
    EXPECT_EQ(travel->street.roads.size(), 2u);
    engine::Destroy(copy);
}

}  // namespace
