#pragma once
// The player profile component on the persistent application object. What exists now: the
// user's resources and the stored profile values; the level table, buffs and the start of the
// profile come with the progression subsystem.
#include <string>

#include "GameCore/User/ResPack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class UserData : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // The cached instance while it lives; otherwise the profile component found in the scene.
    static UserData* Instance();

    // The user's resources, for the whole process.
    static ResPack& res();

    static bool IsRich() { return isRich_; }
    static void set_IsRich(bool value) { isRich_ = value; }
    // The user's EXP amount is 0.
    static bool IsZeroExp();
    // "UserIsPremium" holds exactly "is".
    static bool IsPremium();
    static void set_IsPremium(bool value);
    static double ExpBonus();
    static void set_ExpBonus(double value);
    static double CoinsBonus();
    static void set_CoinsBonus(double value);
    static std::string Name();
    static void set_Name(const std::string& value);

protected:
    // The profile counts as loaded for the readiness barrier from its creation.
    void Awake() override;

private:
    static inline Engine::Ref<UserData> _instance;
    static inline bool isRich_ = false;
};

}  // namespace GameCore
