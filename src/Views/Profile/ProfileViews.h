#pragma once

#include "Api/Analytics/GameEventPlaces.h"
#include "Api/Routing/IProfileRouter.h"
#include "Api/User/IUserData.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Platform/Core/Guid.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Rx/Disposable.h"

#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Views::Profile
{

// A player's circular profile picture: the player's own profile look, or another player's by its
// id (nothing shows while the looks' addresses are not known). Main thread only.
class ProfileIconView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> icon;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData);
    using InjectMethod = Platform::DI::Method<&ProfileIconView::Construct>;

    // Clears the picture shown before.
    void Init();
    void SetPlayerImage();
    void LoadIcon(const Platform::Guid& iconId);

protected:
    void OnDestroy() override;

private:
    void Load(const Platform::Guid& iconId);

    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::unique_ptr<ApplicationLayer::ImageLoader> _loader;
};

// The button that opens a player's profile (nothing without a profile id). Main thread only.
class LoadProfileButton : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<ApplicationLayer::Routing::IProfileRouter> profileRouter);
    using InjectMethod = Platform::DI::Method<&LoadProfileButton::Construct>;

    void Setup(std::optional<int> profileId, ApplicationLayer::Analytics::ProfileEnterFrom from);
    const std::optional<int>& ProfileId() const { return _profileId; }
    ApplicationLayer::Analytics::ProfileEnterFrom From() const { return _from; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::Routing::IProfileRouter> _profileRouter;
    std::optional<int> _profileId;
    ApplicationLayer::Analytics::ProfileEnterFrom _from = ApplicationLayer::Analytics::ProfileEnterFrom::challenge_screen;
    Platform::Rx::Disposable _tap;
};

} // namespace Drapo::PresentationLayer::Views::Profile
