#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/Bank/IGCOWMarketplaceButtonView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The marketplace button shows exactly while the marketplace allows it; below its unlock level it
// follows the player's level changes until it is reached, then stays. A tap tracks the click for
// the view's place and opens the marketplace. Main thread only.
class ZUDAMarketplaceButtonPresenter final
    : public ::Framework::Core::Presenters::BasePresenter<IGCOWMarketplaceButtonView>
{
public:
    using Inject = Platform::DI::Constructor<IGCOWMarketplaceButtonView*, std::shared_ptr<Api::Bank::IGCOWMarketplaceService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>>;

    ZUDAMarketplaceButtonPresenter(IGCOWMarketplaceButtonView* view,
                                   std::shared_ptr<Api::Bank::IGCOWMarketplaceService> marketplace,
                                   std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> profile,
                                   std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents);

    void OnStart() override;
    void OnDestroy() override;

    void RedirectToMarketplace();

private:
    void OnLevelChanged();

    std::shared_ptr<Api::Bank::IGCOWMarketplaceService> _marketplace;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _profile;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    Platform::Rx::Disposable _levelChanges;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
