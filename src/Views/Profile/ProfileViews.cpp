/*
 * Shows a profile picture loaded by its look's id, and opens a profile at a tap. The picture view
 * makes its loader at the first load and reuses it until Init or destruction disposes of it. The
 * button subscribes once in Awake and reads its profile id at each tap, so Setup may come before
 * or after and may be repeated.
 */
#include "Views/Profile/ProfileViews.h"

#include "Services/Cache/UrlPathUtils.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Profile
{

void ProfileIconView::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData)
{
    _userData = std::move(userData);
}

void ProfileIconView::Init()
{
    // Moving the loader out leaves the member null, so the next Load makes a fresh one.
    if (auto loader = std::move(_loader))
        loader->Dispose();
    if (auto* image = icon.Get())
        image->SetSprite(std::nullopt);
}

void ProfileIconView::SetPlayerImage()
{
    const auto profile = _userData ? _userData->Profile() : nullptr;
    // Without a profile or a look, the picture already shown stays.
    if (profile && profile->Look)
        Load(profile->Look->Uid);
}

void ProfileIconView::LoadIcon(const Platform::Guid& iconId)
{
    Load(iconId);
}

void ProfileIconView::Load(const Platform::Guid& iconId)
{
    const auto url = ApplicationLayer::API::UrlPathUtils::ProfileLookUrl(iconId);
    auto* image = icon.Get();
    if (!url || !image)
        return;
    // The target image is bound only when the loader is made; later loads just change the address.
    if (!_loader)
    {
        _loader = std::make_unique<ApplicationLayer::ImageLoader>();
        _loader->Into(*image);
    }
    _loader->WithUrl(*url).StartLoading();
}

void ProfileIconView::OnDestroy()
{
    if (auto loader = std::move(_loader))
        loader->Dispose();
    Behaviour::OnDestroy();
}

void LoadProfileButton::Construct(std::shared_ptr<ApplicationLayer::Routing::IProfileRouter> profileRouter)
{
    _profileRouter = std::move(profileRouter);
}

void LoadProfileButton::Setup(std::optional<int> profileId, ApplicationLayer::Analytics::ProfileEnterFrom from)
{
    _profileId = profileId;
    _from = from;
}

void LoadProfileButton::Awake()
{
    // Owned by the button's own component, which ends it when destroyed.
    if (auto* tap = button.Get())
        _tap = tap->OnClick().AddListener(
            [this]
            {
                if (_profileId && _profileRouter)
                    _profileRouter->GoToProfile(*_profileId);
            });
}

void LoadProfileButton::OnDestroy()
{
    // The listener captures `this`, so it must end with the component.
    _tap.Dispose();
    Behaviour::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::Profile
