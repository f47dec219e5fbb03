/*
 * Runs the offer card through its host's stages and turns clicks and ad events into reactions for
 * that host. A click on the ad button only raises Collect; the host starts the video, and the ad
 * events that follow end the offer as Completed or Skip.
 */
#include "Views/Advertising/RewardedVideoWithCardView.h"

#include "Views/Bank/CurrencyItem.h"

#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::Advertising
{

using ::Framework::Advertising::AdvertisingService::RewardedVideoEventType;
using ViewStages::ViewStage;

void RewardedVideoWithCardView::Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibration)
{
    _vibration = std::move(vibration);
}

void RewardedVideoWithCardView::OnDestroy()
{
    _skip.Dispose();
    BaseRewardedVideoView::OnDestroy();
}

void RewardedVideoWithCardView::Subscribe()
{
    // Old listeners are disposed before new ones are added, so repeated shows do not make one tap
    // count twice.
    BaseRewardedVideoView::Subscribe();
    _skip.Dispose();
    if (skipClickButton)
        _skip = skipClickButton->OnClick().AddListener([this] { _proceedReaction.OnNext(ReactionType::Skip); });
}

void RewardedVideoWithCardView::Unsubscribe()
{
    BaseRewardedVideoView::Unsubscribe();
    _skip.Dispose();
}

void RewardedVideoWithCardView::OnRewardedVideoCalled()
{
    // Both buttons stop first, so a second tap cannot report another choice while the video is on
    // its way.
    Unsubscribe();
    if (_vibration)
        _vibration->LightTouch();
    // Set before Collect is raised, because the host may start the video inside that call and a
    // failure arriving at once would otherwise be ignored.
    _videoAsked = true;
    _proceedReaction.OnNext(ReactionType::Collect);
}

void RewardedVideoWithCardView::AdsStateChanged(RewardedVideoEventType type)
{
    if (type == RewardedVideoEventType::Closed)
    {
        _videoAsked = false;
        _proceedReaction.OnNext(ReactionType::Completed);
    }
    else if (type == RewardedVideoEventType::ShowFailed && _videoAsked)
    {
        // No close follows: the host goes on as if the offer was skipped.
        _videoAsked = false;
        _proceedReaction.OnNext(ReactionType::Skip);
    }
}

void RewardedVideoWithCardView::Before(ViewStage stage)
{
    switch (stage)
    {
    case ViewStage::Show:
    {
        // Start is empty, so the presenter is built here, once, and later shows reuse it.
        if (!Presenter)
            BuildPresenter();
        Shared::Models::Rewards::Responses::RewardModel reward;
        // Without a reward the text and the item keep their earlier content.
        if (!Presenter->TryGetRewards(reward))
            break;
        if (getText)
            getText->SetText(Presenter->GetLocalization(GetFreeGemsKey, std::to_string(reward.CurrencyAmount.value_or(0))));
        if (smallCurrencyItemView)
            smallCurrencyItemView->Show(Bank::CurrencyItem(reward));
        break;
    }
    case ViewStage::Hide:
    case ViewStage::Collect:
        Unsubscribe();
        break;
    case ViewStage::Load:
        break;
    }
}

void RewardedVideoWithCardView::After(ViewStage stage)
{
    // Clicks are bound only after the show, so taps made during it do nothing.
    if (stage == ViewStage::Show)
        Subscribe();
}

} // namespace Drapo::PresentationLayer::Views::Advertising
