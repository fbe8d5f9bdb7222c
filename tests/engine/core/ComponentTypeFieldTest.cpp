// A component may have a field named "type": in a document that key names the component's
// type, so the field keeps its default and the component loads.
#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/testing/EngineHarness.h"

namespace Engine {
namespace {

class TypedThing : public Behaviour {
public:
    void Fields(FieldVisitor& f) override {
        f("type", type);
        f("size", size);
    }
    int type = 7;
    int size = 0;
};
ENGINE_REGISTER(TypedThing, "Tests.TypedThing").Base("Engine.Behaviour");

TEST(ComponentTypeField, TheTypeNameIsNotReadAsAField) {
    Testing::EngineHarness h;
    h.LoadSceneJson(R"({ "objects": [ { "id": "t", "name": "T",
                           "components": [ { "type": "Tests.TypedThing", "size": 3 } ] } ] })");
    auto* thing = GameObject::Find("T")->GetComponent<TypedThing>();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->type, 7);
    EXPECT_EQ(thing->size, 3);
}

TEST(ComponentTypeField, UnknownFieldsAreStillErrors) {
    Testing::EngineHarness h;
    EXPECT_THROW(h.LoadSceneJson(R"({ "objects": [ { "id": "t",
                                      "components": [ { "type": "Tests.TypedThing", "colour": 3 } ] } ] })"),
                 LoadError);
}

}  // namespace
}  // namespace Engine
