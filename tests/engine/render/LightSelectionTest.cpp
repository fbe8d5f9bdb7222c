/*
 * Tests how a render world picks at most a given number of lights for an eye position. Lamp builds
 * each light in code, LightsFor makes the choice, and Names turns the returned pointers into
 * object names so that expected lists can be compared in order.
 */
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

using namespace Engine;

class LightSelection : public RenderFixture {
protected:
    Light* Lamp(const std::string& name, LightType type, const Vector3& at, float range = 10.0f) {
        GameObject* go = nullptr;
        auto* l = Make<Light>(name, &go);
        l->set_type(type);
        l->set_range(range);
        go->transform()->set_position(at);
        return l;
    }
    static std::vector<std::string> Names(const std::vector<Light*>& lights) {
        std::vector<std::string> out;
        for (Light* l : lights) out.push_back(l->gameObject()->name());
        return out;
    }
};

TEST_F(LightSelection, AllLightsThatFitKeepTheirEnableOrderAndSkipAreaLights) {
    Lamp("Far", LightType::Point, {50, 0, 0});
    Lamp("Panel", LightType::Area, {0, 0, 0});
    Lamp("Near", LightType::Spot, {1, 0, 0});
    EXPECT_EQ(Names(world->LightsFor({0, 0, 0}, 8)), (std::vector<std::string>{"Far", "Near"}));
}

// Range minus distance ranks the point lights. From the origin it is 7 for RoomA, 2 for RoomB, 9
// for Hallway and 18 for BigHall, so Hallway and BigHall take the two places left beside Sun.
TEST_F(LightSelection, TooManyLightsKeepDirectionalOnesAndThoseTheEyeIsDeepestInside) {
    Lamp("RoomA", LightType::Point, {3, 0, 0});
    Lamp("Sun", LightType::Directional, {100, 0, 0});
    Lamp("RoomB", LightType::Point, {8, 0, 0});
    Lamp("Hallway", LightType::Point, {1, 0, 0});
    Lamp("BigHall", LightType::Point, {12, 0, 0}, 30.0f);  // far away but reaching well past the eye
    // Picked in enable order, not in rank order.
    EXPECT_EQ(Names(world->LightsFor({0, 0, 0}, 3)), (std::vector<std::string>{"Sun", "Hallway", "BigHall"}));
    // From x = 8 the ranks are 5, 10, 3 and 26, so BigHall comes first and RoomB second.
    EXPECT_EQ(Names(world->LightsFor({8, 0, 0}, 2)), (std::vector<std::string>{"Sun", "BigHall"}));
    EXPECT_EQ(Names(world->LightsFor({8, 0, 0}, 3)), (std::vector<std::string>{"Sun", "RoomB", "BigHall"}));
    EXPECT_TRUE(world->LightsFor({0, 0, 0}, 0).empty());
}

TEST_F(LightSelection, EqualRanksKeepTheEarlierEnabledLight) {
    // Each lamp is 2 from the eye with range 10, so the tie at 8 must fall to creation order.
    Lamp("First", LightType::Point, {2, 0, 0});
    Lamp("Second", LightType::Point, {-2, 0, 0});
    Lamp("Third", LightType::Point, {0, 2, 0});
    EXPECT_EQ(Names(world->LightsFor({0, 0, 0}, 2)), (std::vector<std::string>{"First", "Second"}));
}
