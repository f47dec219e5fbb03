#pragma once

#include "Framework/Provider/Tapjoy/ITapjoyProvider.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/CallLog.h"

#include <optional>

namespace Support::Fakes
{

// The offer provider: its calls logged ("Initialize()", "SetUserId(42)", "LoadPlacement(name)");
// `available` is what `IsAvailable` answers (set at a raised `SetUserIDSuccess`); the test raises
// statuses with `Raise`, and a load ends when the test calls `EndLoad` (or at once with
// `loadResult`).
class FakeTapjoyProvider : public Kelbrin::Framework::Provider::Tapjoy::Api::ITapjoyProvider
{
public:
    using Status = Kelbrin::Framework::Provider::Tapjoy::Api::TapjoyStatus;
    using PlacementChange = Kelbrin::Framework::Provider::Tapjoy::Api::TapjoyPlacementChange;

    bool IsAvailable() const override { return available; }
    Platform::Rx::Observable<Status> TapjoyStatusChanged() const override { return statuses.AsObservable(); }
    Platform::Rx::Observable<PlacementChange> TapjoyPlacementStatusChanged() const override
    {
        return placements.AsObservable();
    }
    void Initialize() override { calls.Record("Initialize"); }
    void SetUserId(const std::string& userId) override { calls.Record("SetUserId", userId); }
    Platform::Task<bool> LoadPlacement(const std::string& placementName, Platform::CancellationToken cancellation) override
    {
        calls.Record("LoadPlacement", placementName);
        if (loadResult)
            return Platform::Task<bool>::FromResult(*loadResult);
        load.emplace();
        token = cancellation;
        return load->Task();
    }
    void Dispose() override { calls.Record("Dispose"); }

    void Raise(Status status)
    {
        if (status == Status::SetUserIDSuccess)
            available = true;
        statuses.OnNext(status);
    }
    void EndLoad(bool result)
    {
        if (load)
            load->TrySetResult(result);
    }

    bool available = false;
    std::optional<bool> loadResult;
    std::optional<Platform::TaskCompletionSource<bool>> load;
    Platform::CancellationToken token;
    Platform::Rx::Subject<Status> statuses;
    Platform::Rx::Subject<PlacementChange> placements;
    CallLog calls;
};

} // namespace Support::Fakes
