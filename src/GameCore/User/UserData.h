#pragma once
// The player profile component on the persistent application object: the user's resources,
// level, no-ads flag, name, bonus percents and buffs. When it is created (once per run) it
// loads the resources, stores every later change, acknowledges the current level, loads the
// buffs, makes the random-item roller, marks itself ready and takes the country group.
#include <memory>
#include <string>

#include "Data/GameEventType.h"
#include "GameCore/Buffs/OneGameRandomSkillCollection.h"
#include "GameCore/Buffs/OneGameSkillController.h"
#include "GameCore/Buffs/OneGameUserBuffs.h"
#include "GameCore/Buffs/UserBuffs.h"
#include "GameCore/User/ResPack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

namespace Data {
class BuildConfig;
class ExpTable;
class StartUserConfig;
}  // namespace Data

class UserData : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // The cached instance while it lives; otherwise the profile component found in the scene.
    static UserData* Instance();

    // The user's resources, for the whole process.
    static ResPack& res();
    // The next-match buffs, for the whole process.
    static OneGameUserBuffs& oneGameUserBuffs();

    // The authored tables of the instance; none without a profile.
    static const Data::ExpTable* ExpTable();
    static const Data::BuildConfig* BuildConfig();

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

    // The level of the user's experience in the level table; 1 without a table.
    static int Level();
    // The level last acknowledged; the current level when none is stored.
    static int LevelCached();
    // Stores and flushes.
    static void set_LevelCached(int value);
    // The levels gained since the last call (or the start of the run); acknowledges them.
    static int LevelDelta();

    // The experience a world event is worth at the current difficulty.
    int GetGameEventExp(Data::GameEventType eventType) const;

    std::shared_ptr<Data::ExpTable> expTable;
    std::shared_ptr<Data::BuildConfig> buildConfig;
    std::shared_ptr<Data::StartUserConfig> startUserConfig;
    std::shared_ptr<OneGameRandomSkillCollection> GameRandomSkillCollection;
    UserBuffs userBuffs;
    std::unique_ptr<GameCore::OneGameSkillController> OneGameSkillController;

    void Fields(Engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    static inline Engine::Ref<UserData> _instance;
    static inline bool isRich_ = false;
    // Made on first use.
    static inline std::unique_ptr<ResPack> res_;
    static inline OneGameUserBuffs oneGameUserBuffs_;
};

}  // namespace GameCore
