#include "GameCore/User/UserData.h"

#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/User/SaveManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(UserData, "GameCore.UserData").Base("Engine.Behaviour");

UserData* UserData::Instance() {
    if (_instance) return _instance.get();
    if (Engine::Runtime::Current()) _instance.Reset(Engine::FindObjectOfType<UserData>(true));
    return _instance.get();
}

void UserData::Awake() { GameLoadManager::MarkLoaded(GameLoadManager::GameElements::UserData); }

ResPack& UserData::res() {
    static ResPack pack;  // the user's resources live for the whole process
    return pack;
}

bool UserData::IsZeroExp() { return res().Get(Res::TypeEnum::EXP).Value == 0; }

bool UserData::IsPremium() { return SaveManager::GetString("UserIsPremium", "") == "is"; }
void UserData::set_IsPremium(bool value) { SaveManager::SetString("UserIsPremium", value ? "is" : ""); }

double UserData::ExpBonus() { return SaveManager::GetDouble("UserExpBonus", 0); }
void UserData::set_ExpBonus(double value) { SaveManager::SetDouble("UserExpBonus", value); }
double UserData::CoinsBonus() { return SaveManager::GetDouble("UserCoinBonus", 0); }
void UserData::set_CoinsBonus(double value) { SaveManager::SetDouble("UserCoinBonus", value); }

std::string UserData::Name() { return SaveManager::GetString("PlayerName", "Zovode Zivedid"); }
void UserData::set_Name(const std::string& value) { SaveManager::SetString("PlayerName", value); }

}  // namespace GameCore
