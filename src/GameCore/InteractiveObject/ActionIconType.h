#pragma once

namespace GameCore::InteractiveObject {

// The icon of an action button; Handle also stands for no icon.
enum class ActionIconType { Handle = 0, Door = 1, LookHint = 2, ClickButtonRemoteController = 3, ThrowBall = 4, Lighter = 5, Ad = 6 };

}  // namespace GameCore::InteractiveObject
