#pragma once

#include "Api/Server/IServerTime.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"

#include <memory>

namespace Drapo::ApplicationLayer::TimeSynchronizer
{

// The client's clock. A validation asks the server for its UTC time: within 10 s of the device's
// clock (exactly 10 s counts as within) the clock follows the device; further off, it follows its
// own time, the server's answer advanced by 1 s on each tick of a 1-s ticker on the frame clock.
// A focus change stops the ticker; a failed validation keeps the previous state. Main thread only.
class TimeSync final : public Framework::Core::TimeSynchronizer::ITimeSync
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerTime>>;
    explicit TimeSync(std::shared_ptr<Shared::IServerTime> server);
    ~TimeSync() override;

    std::function<void()> PlayerHasCheat() const override { return _playerHasCheat; }
    void SetPlayerHasCheat(std::function<void()> handler) override { _playerHasCheat = std::move(handler); }
    Platform::DateTime TimeUtcNow() const override;
    Platform::Task<> FocusHasChanged(bool hasFocus) override;
    Platform::Task<> ValidateAndSetTime() override;

    void Dispose();

private:
    Platform::Task<bool> CheckForUserTimeCheat();
    void RunUpdateTime();

    std::shared_ptr<Shared::IServerTime> _server;
    std::function<void()> _playerHasCheat;
    bool _offClock = false;
    Platform::DateTime _ownTime;
    Platform::Rx::Disposable _ticker;
};

} // namespace Drapo::ApplicationLayer::TimeSynchronizer
