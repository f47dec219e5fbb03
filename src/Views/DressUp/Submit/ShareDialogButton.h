#pragma once

#include "Api/Analytics/IAnalyticService.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Screenshot/IScreenshotService.h"
#include "Api/Sharing/SharingModel.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Observable.h"
#include "Views/DressUp/Cards/GenericButtonBehaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::DressUp::Views::Submit
{

// Shares a picture of the look: a tap reports the share (with the selected challenge's id, none
// without a selection), takes a shot of the sprite camera narrowed to the model and its
// background (the camera's mask is put back whatever happens), stamps the logo on it and hands
// it with one of the share texts, a line break and the game's store link to the share sheet;
// once the share sheet has it, the platform's share event goes to every analytics sink. A share
// that fails is logged by the stream's default handler and reports nothing more. The share's
// subscription ends with the button.
class ShareDialogButton final : public ::Drapo::DressUp::Views::Clothes::GenericButtonBehaviour
{
public:
    static constexpr int ShareImageWidth = 1500;
    static constexpr int ScreenshotHeight = 2000;
    static constexpr int XOffset = -24;
    static constexpr int YOffset = 0;
    static constexpr float XlogoOffset = 0.05f;
    static constexpr float YlogoOffset = 0.05f;

    // The logo stamped on the picture; without one the shot is shared as it is.
    std::optional<::Platform::Engine::Sprite> shareLogo;
    std::vector<std::string> shareMessages{"Gameplay/ShareLook1", "Gameplay/ShareLook2", "Gameplay/ShareLook3"};
    std::string shareEvent = "look";

    void Construct(std::shared_ptr<::Framework::Screenshot::IScreenshotService> screenshotService,
                   std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEventsService,
                   std::shared_ptr<::Drapo::Api::Analytics::IAnalyticService> analyticService,
                   std::shared_ptr<::Drapo::Api::Localization::ILocalization> localization,
                   std::shared_ptr<::Drapo::ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                   ::Platform::DI::Id<::Platform::Engine::Camera, "SpriteCamera"> spriteCamera);
    using InjectMethod = ::Platform::DI::Method<&ShareDialogButton::Construct>;

    void Execute() override;
    // One share model: the stamped picture, an empty title and the share text. Cold: the shot
    // is taken when it is subscribed.
    ::Platform::Rx::Observable<::Framework::Sharing::SharingModel> CreateShare();

protected:
    void OnDestroy() override;

private:
    ::Framework::Sharing::SharingModel MakeShare();

    std::shared_ptr<::Framework::Screenshot::IScreenshotService> _screenshotService;
    std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<::Drapo::Api::Analytics::IAnalyticService> _analyticService;
    std::shared_ptr<::Drapo::Api::Localization::ILocalization> _localization;
    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    ::Platform::Engine::Ref<::Platform::Engine::Camera> _spriteCamera;
    std::vector<::Platform::Disposable> _shares;
};

} // namespace Drapo::DressUp::Views::Submit
