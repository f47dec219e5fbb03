/*
 * Asks the marketplace whether its button may show, at start and, while the answer is no, after
 * each level change; a tap is tracked before the marketplace opens.
 */
#include "Presenters/Bank/ZUDAMarketplaceButtonPresenter.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::Bank
{

ZUDAMarketplaceButtonPresenter::ZUDAMarketplaceButtonPresenter(
    IGCOWMarketplaceButtonView* view, std::shared_ptr<Api::Bank::IGCOWMarketplaceService> marketplace,
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> profile,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents)
    : BasePresenter(view), _marketplace(std::move(marketplace)), _profile(std::move(profile)),
      _gameEvents(std::move(gameEvents))
{
}

void ZUDAMarketplaceButtonPresenter::OnStart()
{
    const bool enabled = _marketplace->EnableBankButton();
    View->SetActive(enabled);
    // Only a refusal at start needs the level listener; an enabled button is not checked again.
    if (!enabled)
        _levelChanges = _profile->LevelChanged().Subscribe(
            [this](const ApplicationLayer::UserServices::LevelChange&) { OnLevelChanged(); });
}

void ZUDAMarketplaceButtonPresenter::OnDestroy()
{
    _levelChanges.Dispose();
}

void ZUDAMarketplaceButtonPresenter::OnLevelChanged()
{
    const bool enabled = _marketplace->EnableBankButton();
    // The first yes ends the listening, so a later level change cannot hide the button again.
    if (enabled)
        _levelChanges.Dispose();
    View->SetActive(enabled);
}

void ZUDAMarketplaceButtonPresenter::RedirectToMarketplace()
{
    _gameEvents->TrackZudaClick(View->Place());
    _marketplace->OpenMarketplace();
}

} // namespace Drapo::PresentationLayer::Presenters::Bank
