/*
 * Clears the data tied to the current player, partly through the services that own it and partly
 * by deleting single storage keys. The steps run one after another in a single call and share no
 * state beyond the injected services.
 */
#include "Services/Commands/ClearCachedInfoOnUserChangeCommand.h"

#include "Framework/Core/Extensions/TextureExtensions.h"
#include "Framework/Storage/LocalStorageKeys.h"

#include <utility>

namespace Drapo::ApplicationLayer::Commands
{

using ::Framework::Storage::LocalStorageKeys;

ClearCachedInfoOnUserChangeCommand::ClearCachedInfoOnUserChangeCommand(
    std::shared_ptr<DressUpServices::ISaveLookService> saveLookService,
    std::shared_ptr<::Framework::Storage::IApplicationStorage> storage,
    std::shared_ptr<UserServices::IUserData> userData)
    : _saveLookService(std::move(saveLookService)), _storage(std::move(storage)), _userData(std::move(userData))
{
}

void ClearCachedInfoOnUserChangeCommand::ExecuteInternal()
{
    // Nothing here catches exceptions, so a step that throws would leave the ones after it undone.
    // A new per-player storage key has to be added to this list to be forgotten too.
    _saveLookService->DeleteSavedLooks();
    _storage->Delete(LocalStorageKeys::Ints::ProfileId);
    _storage->Delete(LocalStorageKeys::Strings::SpecialOfferLastShowDateTime);
    _storage->Delete(LocalStorageKeys::Ints::SpecialOfferCurrentChallengeStep);
    _storage->Delete(LocalStorageKeys::Ints::IsStreakBroken);
    _userData->ResetProfileData();
    // Only a picture made at run time is destroyed; the application's own are left alone.
    ::Framework::Core::Extensions::TextureExtensions::SafeDestroyTexture(_userData->ProfileCachedImage());
}

} // namespace Drapo::ApplicationLayer::Commands
