/*
 * Declares a launch counter that holds no count or time in memory, so instances given the same
 * store agree.
 */
#pragma once

#include "Api/User/ISessionService.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// The launch counter and the first launch's time, in the typed settings store.
class SessionService final : public ISessionService
{
public:
    using Interfaces = Platform::DI::Interfaces<ISessionService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Storage::IApplicationStorage>>;

    explicit SessionService(std::shared_ptr<::Framework::Storage::IApplicationStorage> storage);

    int SessionNumber() const override;
    bool NoLaunchesRegisteredYet() const override;
    // Not a plain query: when it answers true, it has also saved the current time as the first
    // opening.
    bool FirstSession() override;
    void IncreaseSessionNumber() override;
    Platform::DateTime FirstOpenTime() const override;
    // Sets only the count back to 0; the saved first-open time stays until FirstSession writes it
    // again.
    void ResetSessionNumber() override;

private:
    std::shared_ptr<::Framework::Storage::IApplicationStorage> _storage;
};

} // namespace Drapo::ApplicationLayer::UserServices
