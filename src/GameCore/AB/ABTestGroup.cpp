/*
 * Splits installs into two groups by the parity of the install id and keeps the result in the
 * save. Until Initialize has stored a group, the getters compute it afresh on each call and store
 * nothing.
 */
#include "GameCore/AB/ABTestGroup.h"

#include <stdexcept>

#include "GameCore/User/SaveManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

namespace {
// The kits' install id key (their identity accessors come with the kits).
const char* const kInstallId = "installId";
}  // namespace

std::string ABTestGroup::AssignPlayerGroup() {
    int installId = SaveManager::GetInt(kInstallId, -1);
    // The test is against 0 because a negative odd number leaves -1 in C++: the default id gives
    // -1 % 2 = -1, hence GROUP_B.
    return installId % 2 != 0 ? "GROUP_B" : "GROUP_A";
}

void ABTestGroup::Initialize() {
    if (Engine::PlayerPrefs::HasKey(AB_GROUP)) return;
    SaveManager::SetString(AB_GROUP, AssignPlayerGroup());
    Engine::PlayerPrefs::Save();
}

std::string ABTestGroup::GetUserGroupString() { return SaveManager::GetString(AB_GROUP, AssignPlayerGroup()); }

AB_GroupType ABTestGroup::GetUserGroupType() {
    std::string text = GetUserGroupString();
    if (text == "GROUP_A") return AB_GroupType::GROUP_A;
    if (text == "GROUP_B") return AB_GroupType::GROUP_B;
    throw std::invalid_argument("AB_GROUP holds \"" + text + "\", which names no A/B group");
}

}  // namespace GameCore
