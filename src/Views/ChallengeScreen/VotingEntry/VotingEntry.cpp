/*
 * Holds the voting entry's buttons and its sample pictures. The buttons forward a press to the
 * injected services and skip those that are absent. FakedVotingGirls draws a different number for
 * each picture and passes it to VotingGirlImage, which turns it into a URL and loads it. The
 * pictures' Awake must come before that Start, or their LoadImage does nothing.
 */
#include "Views/ChallengeScreen/VotingEntry/VotingEntry.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Services/Cache/UrlPathUtils.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
{

void OpenVotingButton::Construct(std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                                 std::shared_ptr<::Framework::Device::IVibrationService> vibration)
{
    _router = std::move(router);
    _vibration = std::move(vibration);
}

void OpenVotingButton::Execute()
{
    // Checked apart from the router, so the screen opens even without vibration.
    if (_vibration)
        _vibration->LightTouch();
    if (_router)
        _router->OpenVotingScreen();
}

void DefaultHomeButton::Construct(std::shared_ptr<Api::Navigation::INavigationService> navigation)
{
    _navigation = std::move(navigation);
}

void DefaultHomeButton::Execute()
{
    if (_navigation)
        _navigation->ExecuteStateChange(Api::Navigation::NavigationState::Home);
}

void VotingGirlImage::Awake()
{
    auto* image = GetGameObject().GetComponent<Platform::Engine::Image>();
    // With no image on this object no loader is made, and later LoadImage calls return early.
    if (image == nullptr)
        return;
    _image = Platform::Engine::Ref<Platform::Engine::Image>(*image);
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    _imageLoader->Into(*image).LoadOnEnable(*this).DisposeOnDestroy(*this);
}

void VotingGirlImage::LoadImage(int index)
{
    auto* image = _image.Get();
    if (image == nullptr || !_imageLoader)
        return;
    // Hides the previous picture during the load; only a finished download enables the image
    // again.
    image->SetEnabled(false);
    Platform::Engine::Ref<Platform::Engine::Image> target = _image;
    _imageLoader->WithUrl(ApplicationLayer::API::UrlPathUtils::GetVotingGirlPath(index))
        .WithDownloadedAction(
            [target](const Platform::Engine::Sprite&)
            {
                if (auto* live = target.Get())
                    live->SetEnabled(true);
            })
        .StartLoading();
}

void FakedVotingGirls::Start()
{
    std::vector<int> left;
    // The bound is exclusive: with TotalImagesCount at 9 the numbers are 1 to 8.
    for (int number = 1; number < TotalImagesCount; ++number)
        left.push_back(number);
    _drawn.clear();
    for (const auto& girl : girls)
    {
        auto* image = girl.Get();
        // A missing picture uses up no number. Once the numbers run out, further pictures get no
        // load.
        if (image == nullptr || left.empty())
            continue;
        const auto at = static_cast<std::size_t>(Platform::Engine::Random::Range(0, static_cast<int32_t>(left.size())));
        const int number = left[at];
        // Removing the number prevents repeats: if index 2 is drawn first, it takes 3 and leaves
        // 1, 2 and 4 to 8.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        // Skipped pictures add no entry, so positions here can differ from those in `girls`.
        _drawn.push_back(number);
        image->LoadImage(number);
    }
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
