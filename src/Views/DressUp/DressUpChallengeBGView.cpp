/*
 * Starts loading the selected challenge's background picture when the view starts, and disposes of
 * the loader with the view.
 */
#include "Views/DressUp/DressUpChallengeBGView.h"

#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views
{

void DressUpChallengeBGView::Start()
{
    auto* renderer = backGround.Get();
    const auto challenge = _selectedChallenge ? _selectedChallenge->SelectedChallenge() : nullptr;
    // Leaving here means no loader is ever made, which is why OnDestroy tests the pointer first.
    if (renderer == nullptr || !challenge)
        return;
    // Held as a member so that the loader outlives Start and can be disposed of.
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    _imageLoader->Into(*renderer)
        .WithUrl(ApplicationLayer::API::UrlPathUtils::GetDressUpBgPath(challenge->Id))
        .WithVersion(challenge->Version)
        .WithKillTime(challenge->CompletionDate.UtcDateTime())
        .StartLoading();
}

void DressUpChallengeBGView::OnDestroy()
{
    if (_imageLoader)
        _imageLoader->Dispose();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views
