#pragma once

#include "Framework/Provider/Tapjoy/ITapjoyProvider.h"
#include "Framework/Provider/Tapjoy/TapjoyLogger.h"
#include "Framework/Provider/Tapjoy/TapjoySettings.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Sdk/Tapjoy/Tapjoy.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <memory>
#include <optional>
#include <string>

namespace Kelbrin::Framework::Provider::Tapjoy::Internal
{

// The offer SDK's wrapper. `Initialize` subscribes the six connection handlers, connects with
// the Android key, then subscribes the five placement handlers; `Dispose` unsubscribes all
// eleven and ends a pending load with false. The first user-id success makes the provider
// available (for good) and asks the SDK for the balance.
//
// One load at a time (the caller's loader keeps a second from starting): `LoadPlacement` makes
// the placement object once and reuses it; content already available and ready is shown at once;
// otherwise the content is requested and the load ends at the SDK's answer (true once the content
// was shown; false at a request failure or without content), at the caller's cancellation, or
// after `LoadTimeout` without an answer. A cancelled or timed-out load drops the placement
// object, so the next load makes it anew, and logs one critical line. Main thread only.
class TapjoyProvider final : public Api::ITapjoyProvider, public std::enable_shared_from_this<TapjoyProvider>
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::ITapjoyProvider, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<TapjoySettings>, std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "TapjoyProvider";
    static constexpr int LoadTimeoutSeconds = 30;

    TapjoyProvider(std::shared_ptr<TapjoySettings> settings, std::shared_ptr<Platform::ILogger> logger);
    ~TapjoyProvider() override;

    bool IsAvailable() const override { return _isInitialized; }
    Platform::Rx::Observable<Api::TapjoyStatus> TapjoyStatusChanged() const override
    {
        return _statusChanged.AsObservable();
    }
    Platform::Rx::Observable<Api::TapjoyPlacementChange> TapjoyPlacementStatusChanged() const override
    {
        return _placementStatusChanged.AsObservable();
    }
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    Platform::Task<bool> LoadPlacement(const std::string& placementName,
                                       Platform::CancellationToken cancellation) override;
    void Dispose() override;

private:
    using Placement = std::shared_ptr<Platform::Sdk::Tapjoy::TJPlacement>;

    void RaisePlacement(const Placement& placement, Api::TapjoyPlacementStatus status);
    void TryShowContent(const Placement& placement);
    void CompleteLoad(bool result);
    // A cancelled or unanswered load: the line, the placement object dropped, the load false.
    void AbandonLoad(const std::string& line);
    static Platform::Task<> TimeOut(std::weak_ptr<TapjoyProvider> weak, std::string name,
                                    Platform::CancellationToken token);

    std::shared_ptr<TapjoySettings> _settings;
    TapjoyLogger _logger;
    Platform::Rx::Subject<Api::TapjoyStatus> _statusChanged;
    Platform::Rx::Subject<Api::TapjoyPlacementChange> _placementStatusChanged;
    Placement _offerwallPlacement;
    std::optional<Platform::TaskCompletionSource<bool>> _loadPlacementTask;
    bool _isInitialized = false;
    std::string _userId;
    std::string _placementName;
    Platform::Rx::CompositeDisposable _handlers;
    // Ends the pending load's time-out once the load has ended.
    Platform::CancellationTokenSource _loadTimeout;
};

} // namespace Kelbrin::Framework::Provider::Tapjoy::Internal
