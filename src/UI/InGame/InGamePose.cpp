/*
 * Makes the pose images, the button and the "ChangePose" operation available by name. Both pose
 * methods have empty bodies, so calling them changes neither the images nor the player.
 */
#include "UI/InGame/InGamePose.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGamePose, "GameCore.UI.InGame.InGamePose")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("ChangePose", &InGamePose::ChangePose);

void InGamePose::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("poseWalk", poseWalk);
    f("poseCrouch", poseCrouch);
    f("button", button);
}

void InGamePose::SetPose(bool) {}
void InGamePose::ChangePose() {}

}  // namespace GameCore::UI::InGame
