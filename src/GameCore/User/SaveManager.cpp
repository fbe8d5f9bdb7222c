#include "GameCore/User/SaveManager.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "GameCore/User/ResPack.h"
#include "Statistic/Statistic.h"
#include "engine/localization/LocalizationParameter.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

namespace {
const char* const kAllTutor = "IsFinishAllTutor";
const char* const kGameTutor = "IsFinishGameTutor";
const char* const kMenuTutor = "IsFinishMenuTutor";
}  // namespace

std::string SaveManager::GetString(const std::string& key, const std::string& def) {
    return Engine::PlayerPrefs::GetString(key, def);
}
void SaveManager::SetString(const std::string& key, const std::string& value) { Engine::PlayerPrefs::SetString(key, value); }
int SaveManager::GetInt(const std::string& key, int def) { return Engine::PlayerPrefs::GetInt(key, def); }
void SaveManager::SetInt(const std::string& key, int value) { Engine::PlayerPrefs::SetInt(key, value); }
float SaveManager::GetFloat(const std::string& key, float def) { return Engine::PlayerPrefs::GetFloat(key, def); }
void SaveManager::SetFloat(const std::string& key, float value) { Engine::PlayerPrefs::SetFloat(key, value); }
bool SaveManager::GetBool(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) != 0; }
void SaveManager::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
void SaveManager::DeleteKey(const std::string& key) { Engine::PlayerPrefs::DeleteKey(key); }

double SaveManager::GetDouble(const std::string& key, double def) {
    std::string text = GetString(key, Engine::FormatNumber(def));
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(begin, &end);
    if (end == begin || *end != '\0' || errno == ERANGE)
        throw std::invalid_argument("SaveManager: \"" + key + "\" holds \"" + text + "\", not a number");
    return v;
}

void SaveManager::SetDouble(const std::string& key, double value) { SetString(key, Engine::FormatNumber(value)); }

void SaveManager::SubscribeRes(ResPack& pack) { pack.OnUpdate.Subscribe(ResPack::ResUpdatedHandler(&SaveManager::Pack_OnUpdate)); }

void SaveManager::Pack_OnUpdate(Res::TypeEnum type, double newValue, double) {
    Engine::PlayerPrefs::SetFloat(Res::TypeName(type), static_cast<float>(newValue));
    Engine::PlayerPrefs::Save();
}

bool SaveManager::IsFinishAllTutorial() { return GetBool(kAllTutor, false); }
void SaveManager::set_IsFinishAllTutorial(bool value) {
    SetBool(kAllTutor, value);
    if (value) Analytics::Statistic::SendUniqueMarketing("af_tutorial_complete");
}
bool SaveManager::IsFinishGameTutorial() { return GetBool(kGameTutor, false); }
void SaveManager::set_IsFinishGameTutorial(bool value) { SetBool(kGameTutor, value); }
bool SaveManager::IsFinishMenuTutorial() { return GetBool(kMenuTutor, false); }
void SaveManager::set_IsFinishMenuTutorial(bool value) { SetBool(kMenuTutor, value); }

bool SaveManager::IsTutorial() { return !(IsFinishAllTutorial() && IsFinishGameTutorial() && IsFinishMenuTutorial()); }

}  // namespace GameCore
