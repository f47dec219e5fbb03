/*
 * Relays loading screen commands from the code that issues them to the code that displays them, so
 * neither needs to know the other. Each command method pushes a valueless event into its own
 * subject, and the matching observable passes it on. No state is kept: a plain Rx Subject replays
 * nothing, so a subscriber must be attached before the command is issued.
 */
#pragma once

#include "Api/Loading/ILoadingService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::ApplicationLayer::Loading
{

class LoadingService final : public ILoadingService
{
public:
    using Inject = Platform::DI::Constructor<>;

    // AsObservable exposes only the subscribing side, which leaves raising the event to the
    // command methods.
    Platform::Rx::Observable<Platform::Unit> StartProgress() override { return _startProgress.AsObservable(); }
    Platform::Rx::Observable<Platform::Unit> Close() override { return _close.AsObservable(); }
    Platform::Rx::Observable<Platform::Unit> StopProgress() override { return _stopProgress.AsObservable(); }
    Platform::Rx::Observable<Platform::Unit> DisableLoadingStatus() override { return _disableLoadingStatus.AsObservable(); }
    Platform::Rx::Observable<Platform::Unit> EnableLoadingStatus() override { return _enableLoadingStatus.AsObservable(); }

    void Start() override { _startProgress.OnNext(Platform::Unit{}); }
    // Hide raises what Close() publishes; the command and the event differ in name.
    void Hide() override { _close.OnNext(Platform::Unit{}); }
    void Stop() override { _stopProgress.OnNext(Platform::Unit{}); }
    void HideLoadingStatus() override { _disableLoadingStatus.OnNext(Platform::Unit{}); }
    void ShowLoadingStatus() override { _enableLoadingStatus.OnNext(Platform::Unit{}); }

private:
    Platform::Rx::Subject<Platform::Unit> _startProgress;
    Platform::Rx::Subject<Platform::Unit> _close;
    Platform::Rx::Subject<Platform::Unit> _stopProgress;
    Platform::Rx::Subject<Platform::Unit> _disableLoadingStatus;
    Platform::Rx::Subject<Platform::Unit> _enableLoadingStatus;
};

} // namespace Drapo::ApplicationLayer::Loading
