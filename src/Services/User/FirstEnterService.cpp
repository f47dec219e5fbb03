/*
 * Keeps the execution count in PlayerPrefs, where a missing value is read as 0, so the first
 * tracked run stores 1.
 */
#include "Services/User/FirstEnterService.h"

#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace Drapo::ApplicationLayer::UserServices
{

using ::Framework::Storage::LocalStorageKeys;
using Platform::Engine::PlayerPrefs;

void FirstEnterService::TrackAppExecution()
{
    const int count = PlayerPrefs::GetInt(LocalStorageKeys::Ints::AppExecutionCount, 0);
    PlayerPrefs::SetInt(LocalStorageKeys::Ints::AppExecutionCount, count + 1);
}

void FirstEnterService::Reset()
{
    // Writes 0 instead of deleting the key, and leaves the loading flag as it is.
    PlayerPrefs::SetInt(LocalStorageKeys::Ints::AppExecutionCount, 0);
}

} // namespace Drapo::ApplicationLayer::UserServices
