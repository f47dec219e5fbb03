/*
 * Counts launches in the settings store and keeps the time of the first one there too. The count
 * is read afresh for each question, so the answers depend on whether IncreaseSessionNumber has
 * already run in this launch.
 */
#include "Services/User/SessionService.h"

#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/WallClock.h"

#include <utility>

namespace Drapo::ApplicationLayer::UserServices
{

using ::Framework::Storage::LocalStorageKeys;

SessionService::SessionService(std::shared_ptr<::Framework::Storage::IApplicationStorage> storage)
    : _storage(std::move(storage))
{
}

int SessionService::SessionNumber() const
{
    return _storage->LoadInt(LocalStorageKeys::Ints::LaunchCount).value_or(0);
}

bool SessionService::NoLaunchesRegisteredYet() const
{
    // Counts 0 and 1 both pass, so this stays true after the first increase and turns false with
    // the second.
    return SessionNumber() < 2;
}

bool SessionService::FirstSession()
{
    if (SessionNumber() > 1)
        return false;
    _storage->Save(LocalStorageKeys::Strings::FirstOpenDateTime, Platform::Engine::WallClock::Now());
    return true;
}

void SessionService::IncreaseSessionNumber()
{
    const int next = SessionNumber() + 1;
    _storage->SaveInt(LocalStorageKeys::Ints::LaunchCount, next);
}

Platform::DateTime SessionService::FirstOpenTime() const
{
    // Without a stored time the current time is returned but not saved, so repeated calls move on
    // with the clock.
    return _storage->LoadValue<Platform::DateTime>(LocalStorageKeys::Strings::FirstOpenDateTime)
        .value_or(Platform::Engine::WallClock::Now());
}

void SessionService::ResetSessionNumber()
{
    _storage->SaveInt(LocalStorageKeys::Ints::LaunchCount, 0);
}

} // namespace Drapo::ApplicationLayer::UserServices
