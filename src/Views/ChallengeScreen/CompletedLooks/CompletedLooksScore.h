#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/User/IUserData.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/Common/Localization/Localizer.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The player's average stars over the completed looks: the empty title alone while the profile
// has no average above 0, else the completed title, the description and the average (one decimal
// in the device's format). Drawn again when it starts, at every change of the player's data and
// at every language change. Main thread only.
class CompletedLooksScore final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> scoreLabel;
    Platform::Engine::Ref<Platform::Engine::Label> titleLabel;
    Platform::Engine::Ref<Platform::Engine::Label> descriptionLabel;
    Platform::Engine::Ref<Platform::Engine::GameObject> scoreBlock;
    Platform::Engine::Ref<Common::Installers::Localization::Localizer> emptyTitleLocalizer;
    Platform::Engine::Ref<Common::Installers::Localization::Localizer> completedTitleLocalizer;
    Platform::Engine::Ref<Common::Installers::Localization::Localizer> descriptionLocalizer;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&CompletedLooksScore::Construct>;

    void UpdateView();

protected:
    void Start() override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::Challenges::Cards
