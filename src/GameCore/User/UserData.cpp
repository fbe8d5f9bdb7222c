/*
 * Sets up the player's profile when its component awakes and answers questions about it through
 * static calls. Awake loads the stored amounts into one static resource pack and subscribes the
 * save code to its changes. The level is worked out from the EXP amount and the instance's table,
 * while a stored copy marks the last level acknowledged. The premium flag, bonuses and name go
 * straight through SaveManager, with no copy kept here.
 */
#include "GameCore/User/UserData.h"

#include "Data/BuildConfig.h"
#include "Data/ExpTable.h"
#include "Data/StartUserConfig.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/Offer/OfferUserGroup.h"
#include "GameCore/User/SaveManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

ENGINE_REGISTER(UserData, "GameCore.UserData").Base("Engine.Behaviour");

namespace {
// Values are saved under these exact keys; after a rename the getters no longer find what was
// stored and return their defaults.
const char* const kPremium = "UserIsPremium";
const char* const kExpBonus = "UserExpBonus";
const char* const kCoinBonus = "UserCoinBonus";
const char* const kName = "PlayerName";
const char* const kDefaultName = "Zovode Zivedid";
const char* const kLevelCached = "LevelCached";
}  // namespace

void UserData::Fields(Engine::FieldVisitor& f) {
    f("expTable", expTable);
    f("buildConfig", buildConfig);
    f("startUserConfig", startUserConfig);
    f("GameRandomSkillCollection", GameRandomSkillCollection);
}

UserData* UserData::Instance() {
    if (_instance) return _instance.get();
    if (Engine::Runtime::Current()) _instance.Reset(Engine::FindObjectOfType<UserData>(true));
    return _instance.get();
}

void UserData::Awake() {
    // The copy on a later application object goes with it; the profile has started already.
    if (GameReference* own = GetComponent<GameReference>())
        if (GameReference::Inst() != own) return;
    // Set before Level() below, which takes its table from Instance().
    _instance.Reset(this);

    SaveManager::LoadRes(res(), startUserConfig.get());
    // A new engine run in the same process takes over the store writes of the last one.
    res().OnUpdate.UnSubscribe(ResPack::ResUpdatedHandler(&SaveManager::Pack_OnUpdate));
    SaveManager::SubscribeRes(res());
    // Needs the loaded EXP amount. Levels reached before this start count as acknowledged, so
    // LevelDelta measures only from here.
    set_LevelCached(Level());
    userBuffs.LoadBuffs();
    oneGameUserBuffs().LoadBuffs();
    OneGameSkillController =
        std::make_unique<GameCore::OneGameSkillController>(GameRandomSkillCollection, userBuffs, oneGameUserBuffs());
    GameLoadManager::MarkLoaded(GameLoadManager::GameElements::UserData);
    set_IsRich(OfferUserGroup::IsRich());
}

ResPack& UserData::res() {
    if (!res_) res_ = std::make_unique<ResPack>();
    return *res_;
}

OneGameUserBuffs& UserData::oneGameUserBuffs() { return oneGameUserBuffs_; }

const Data::ExpTable* UserData::ExpTable() {
    UserData* data = Instance();
    return data ? data->expTable.get() : nullptr;
}

const Data::BuildConfig* UserData::BuildConfig() {
    UserData* data = Instance();
    return data ? data->buildConfig.get() : nullptr;
}

bool UserData::IsZeroExp() { return res().Get(Res::TypeEnum::EXP).Value == 0; }

bool UserData::IsPremium() { return SaveManager::GetString(kPremium, "") == "is"; }
// IsPremium compares with this same literal, so both must change together.
void UserData::set_IsPremium(bool value) { SaveManager::SetString(kPremium, value ? "is" : ""); }

double UserData::ExpBonus() { return SaveManager::GetDouble(kExpBonus, 0); }
void UserData::set_ExpBonus(double value) { SaveManager::SetDouble(kExpBonus, value); }
double UserData::CoinsBonus() { return SaveManager::GetDouble(kCoinBonus, 0); }
void UserData::set_CoinsBonus(double value) { SaveManager::SetDouble(kCoinBonus, value); }

std::string UserData::Name() { return SaveManager::GetString(kName, kDefaultName); }
void UserData::set_Name(const std::string& value) { SaveManager::SetString(kName, value); }

int UserData::Level() {
    const Data::ExpTable* table = ExpTable();
    return table ? table->GetLevelOnExp(res().Get(Res::TypeEnum::EXP).Value) : 1;
}

// Level() is worked out even when a stored value exists, since it is passed as the fallback.
int UserData::LevelCached() { return SaveManager::GetInt(kLevelCached, Level()); }

void UserData::set_LevelCached(int value) {
    SaveManager::SetInt(kLevelCached, value);
    Engine::PlayerPrefs::Save();
}

int UserData::LevelDelta() {
    int level = Level();
    // Read before the store below overwrites it. With 3 stored and level 5 now, the call returns 2
    // and stores 5; a second call at the same level returns 0.
    int cached = LevelCached();
    set_LevelCached(level);
    return level - cached;
}

int UserData::GetGameEventExp(Data::GameEventType eventType) const {
    // Uses this object's own table rather than that of Instance(); without one an event is worth
    // 0.
    return expTable ? expTable->GetGameEventExp(eventType) : 0;
}

}  // namespace GameCore
