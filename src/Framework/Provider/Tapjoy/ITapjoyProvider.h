#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <string>

namespace Kelbrin::Framework::Provider::Tapjoy::Api
{

enum class TapjoyStatus : std::int32_t
{
    ConnectSuccess = 0,
    ConnectFailed = 1,
    SetUserIDSuccess = 2,
    SetUserIDError = 3,
    BalanceUpdateSuccess = 4,
    BalanceUpdateFailure = 5,
};

enum class TapjoyPlacementStatus : std::int32_t
{
    PlacementRequestSuccess = 0,
    PlacementRequestFailure = 1,
    PlacementOnContentReady = 2,
    PlacementContentShow = 3,
    PlacementContentDismiss = 4,
};

struct TapjoyPlacementChange
{
    std::string PlacementName;
    TapjoyPlacementStatus Status = TapjoyPlacementStatus::PlacementRequestSuccess;
};

// The offer network's wrapper: connects, sets the player's id, loads and shows the offer wall's
// placement, and reports the SDK's answers as statuses, raised synchronously from the SDK's
// callbacks. Main thread only.
class ITapjoyProvider : public Platform::IDisposable
{
public:
    // True from the first user-id success on.
    virtual bool IsAvailable() const = 0;
    virtual Platform::Rx::Observable<TapjoyStatus> TapjoyStatusChanged() const = 0;
    virtual Platform::Rx::Observable<TapjoyPlacementChange> TapjoyPlacementStatusChanged() const = 0;
    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // True once the placement's content was shown; false when the request fails, no content is
    // available, the SDK does not answer in time or `cancellation` comes first.
    virtual Platform::Task<bool> LoadPlacement(const std::string& placementName,
                                               Platform::CancellationToken cancellation) = 0;
};

} // namespace Kelbrin::Framework::Provider::Tapjoy::Api
