#pragma once

#include "Api/Progress/IProgressNotificationService.h"
#include "Api/StarPass/IStarPassService.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::FloatNotifications
{

// The season stars' progress card ("StarsNotification"): the fill within the first level that
// `from` has not reached yet, and, when `to` lies in a later level, a second fill within that
// level (the levels between are not shown). No season, no level list or no levels map, or a
// `from` beyond the last level: no card. Main thread only.
class StarsProgressNotificationService final : public IProgressNotificationService
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<StarPass::IStarPassService>>;

    explicit StarsProgressNotificationService(std::shared_ptr<StarPass::IStarPassService> starPassService);

    Platform::Disposable ShowValueCloseNotification(Listener listener) override;
    void ShowProgressNotification(float from, float to, ProgressStyle style) override;

private:
    std::shared_ptr<StarPass::IStarPassService> _starPassService;
    Platform::ListenerList<Listener> _showValueCloseNotification;
};

} // namespace Drapo::ApplicationLayer::FloatNotifications
