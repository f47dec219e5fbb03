/*
 * Turns a tap into one share of the look. Execute reports the tap first, then subscribes to the
 * stream from CreateShare, and only that subscription runs MakeShare, where the text is picked and
 * the picture taken. An exception in MakeShare becomes an error of the stream, so the completion
 * callback with its analytics event is reached only by a share that went through. The
 * subscriptions gather in _shares and are ended by OnDestroy.
 */
#include "Views/DressUp/Submit/ShareDialogButton.h"

#include "Framework/ApplicationLayer/Links.h"
#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Rendering/CullingMaskScope.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Texture2D.h"
#include "Presenters/Commands/ShareLookCommand.h"
#include "Views/Common/ScreenshotUtils.h"

#include <optional>
#include <utility>

namespace Drapo::DressUp::Views::Submit
{

using ::Framework::Sharing::SharingModel;

void ShareDialogButton::Construct(
    std::shared_ptr<::Framework::Screenshot::IScreenshotService> screenshotService,
    std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEventsService,
    std::shared_ptr<::Drapo::Api::Analytics::IAnalyticService> analyticService,
    std::shared_ptr<::Drapo::Api::Localization::ILocalization> localization,
    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
    ::Platform::DI::Id<::Platform::Engine::Camera, "SpriteCamera"> spriteCamera)
{
    _screenshotService = std::move(screenshotService);
    _gameEventsService = std::move(gameEventsService);
    _analyticService = std::move(analyticService);
    _localization = std::move(localization);
    _selectedChallenge = std::move(selectedChallenge);
    _spriteCamera = ::Platform::Engine::Ref<::Platform::Engine::Camera>(spriteCamera.Value.get());
}

void ShareDialogButton::Execute()
{
    // A missing challenge service counts as no selection. The event goes out before the picture is
    // taken, so it counts taps, including those whose share then fails.
    const auto challenge = _selectedChallenge ? _selectedChallenge->SelectedChallenge() : nullptr;
    _gameEventsService->TrackShare(shareEvent, challenge ? std::optional<int>(challenge->Id) : std::nullopt);
    // The callback captures this copy rather than the button, so it holds the analytic service by
    // itself.
    auto analytics = _analyticService;
    _shares.push_back(
        ::Framework::Core::Commands::CommandExtensions::ContinueWith<
            ::Sources::Drapo::PresentationLayer::Presenters::Commands::ShareLookCommand>(CreateShare())
            .Subscribe(nullptr, nullptr,
                       [analytics]
                       {
                           ::Framework::Analytics::DefaultEvents::Model::ShareModel share;
                           share.Platform = ::Platform::Engine::Application::PlatformName();
                           share.Description = std::string();
                           analytics->LogDefaultEvent(share, ::Drapo::Api::Analytics::FilteringType::None, {});
                       }));
}

::Platform::Rx::Observable<SharingModel> ShareDialogButton::CreateShare()
{
    // Disposed with the button (OnDestroy), so a subscription never outlives `this`.
    return ::Platform::Rx::Observable<SharingModel>::Create(
        [this](const auto& observer)
        {
            // Filled inside the try block but passed on outside it: only a failure of MakeShare
            // goes to OnError, not one thrown by the observer's own OnNext.
            std::optional<SharingModel> share;
            try
            {
                share = MakeShare();
            }
            catch (...)
            {
                // The work is done by the time the subscription returns, so there is nothing to
                // cancel and an empty Disposable is enough.
                observer->OnError(std::current_exception());
                return ::Platform::Disposable();
            }
            observer->OnNext(*share);
            observer->OnCompleted();
            return ::Platform::Disposable();
        });
}

SharingModel ShareDialogButton::MakeShare()
{
    std::string message;
    // With three keys this asks for Range(0, 3) and relies on the upper bound being left out,
    // which gives an index from 0 to 2. Without keys the message stays empty.
    if (!shareMessages.empty())
        message = _localization->GetLocalization(
            shareMessages[static_cast<size_t>(::Platform::Engine::Random::Range(0, static_cast<int>(shareMessages.size())))]);
    auto* camera = _spriteCamera.Get();
    if (camera == nullptr)
        throw ::Platform::InvalidOperationException("The sprite camera is gone: the look cannot be shared.");
    // Declared outside the block so that it outlives the mask scope, which ends right after the
    // shot and before the logo work.
    std::shared_ptr<::Platform::Engine::Texture2D> shot;
    {
        ::Platform::Engine::CullingMaskScope modelOnly(*camera, ::Platform::Engine::LayerMask::GetMask({"Girl", "BG"}));
        shot = _screenshotService->MakeScreenShot(*camera, ShareImageWidth, ScreenshotHeight, XOffset, YOffset);
    }
    if (!shot)
        throw ::Platform::InvalidOperationException("The screenshot service gave no picture of the look.");
    std::shared_ptr<::Platform::Engine::Texture2D> picture = shot;
    if (shareLogo && shareLogo->Texture())
    {
        picture = ::Drapo::PresentationLayer::ScreenshotUtils::CombineUIScreenshot(*shot, *shareLogo->Texture(), 1.0f,
                                                                                  XlogoOffset, YlogoOffset);
        // Only the combined picture travels on, so the bare shot is released, after it has been
        // read. Without a logo picture and shot are the same texture, which must then stay alive.
        shot->Destroy();
    }
    // The line break is added even to an empty message, so the text then begins with it.
    return SharingModel(std::move(picture), std::string(), message + "\n" + ::Drapo::ApplicationLayer::Links::AppLink);
}

void ShareDialogButton::OnDestroy()
{
    GenericButtonBehaviour::OnDestroy();
    for (auto& share : _shares)
        share.Dispose();
    _shares.clear();
}

} // namespace Drapo::DressUp::Views::Submit
