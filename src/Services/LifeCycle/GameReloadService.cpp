#include "Services/LifeCycle/GameReloadService.h"

namespace Drapo::ApplicationLayer::LifeCycle
{

GameReloadService::GameReloadService(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                                     std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                                     std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService)
    : _application(std::move(application)), _timeSync(std::move(timeSync)),
      _gameEventsService(std::move(gameEventsService))
{
}

void GameReloadService::OnFocusChanged(bool focus)
{
    const Platform::DateTime now = _timeSync->TimeUtcNow();
    // Without a recorded change (a loss before the focus handler listened) there is nothing to
    // measure from: the gain only starts the record.
    if (focus && _unfocusDate && now - *_unfocusDate >= ReloadTime())
        Reload(_application, _gameEventsService).Forget();
    _unfocusDate = now;
}

Platform::Task<> GameReloadService::Reload(std::shared_ptr<Client::Dependencies::IApplicationReboot> application,
                                           std::shared_ptr<Api::Analytics::IGameEventsService> events)
{
    events->TrackSessionEnds();
    co_await application->RebootAsync();
}

} // namespace Drapo::ApplicationLayer::LifeCycle
