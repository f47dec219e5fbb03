#pragma once

#include "Api/Loading/ILoadingService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Support/IContactUsService.h"
#include "Api/Support/IHelpCenterService.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Drapo::PresentationLayer::Views::Loading
{

// The splash of the root scene while the game boots: a cover with a bar (0 to 100) that fills
// from left to right in 3.6 s and drains from right to left in 2.3 s, over and over, under a tip
// picked at random for each cycle, the version, and a button that opens support. It listens to
// the loading hub and the web error policy from its start until it is destroyed:
//   start    shows the cover and starts the bar loop;
//   close    ends the loop after its cycle and hides the cover;
//   stop     (also a web error) ends the loop and freezes the bar where it is;
//   retry    starts the loop again under the cover that still shows;
//   status   hides or shows the tip, the button, the version and the bar (the cover stays).
// A new loop first ends the one running, so that one loop drives the bar at a time.
class SplashDialog : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* VersionFormat = "ver {0}";
    static constexpr const char* LogTag = "SplashDialog";
    static constexpr float FillSeconds = 3.6f;
    static constexpr float DrainSeconds = 2.3f;
    static constexpr float BarMaximum = 100.0f;

    Platform::Engine::Ref<Platform::Engine::GameObject> block;
    Platform::Engine::Ref<Platform::Engine::Slider> progress;
    Platform::Engine::Ref<Platform::Engine::Label> label;
    Platform::Engine::Ref<Platform::Engine::Button> contactUsButton;
    Platform::Engine::Ref<Platform::Engine::Label> versionLabel;
    Platform::Engine::AnimationCurve animationCurve = Platform::Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void Construct(std::shared_ptr<ApplicationLayer::Loading::ILoadingService> loadingService,
                   std::shared_ptr<Platform::ILogger> logger,
                   std::shared_ptr<Api::Localization::ILocalization> localizationService,
                   std::shared_ptr<Api::Support::IContactUsService> contactUsService,
                   std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> webErrorHandle,
                   std::shared_ptr<Api::Support::IHelpCenterService> helpCenterService);
    using InjectMethod = Platform::DI::Method<&SplashDialog::Construct>;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartProgress();
    void CloseProgress();
    void StopProgress();
    void Retry();
    void SetStatusActive(bool active);
    void RunLoop();
    static Platform::Task<> Loading(Platform::Engine::Ref<SplashDialog> self, Platform::CancellationToken token);
    static Platform::Task<> LoggedLoading(Platform::Engine::Ref<SplashDialog> self,
                                          std::shared_ptr<Platform::ILogger> logger,
                                          Platform::CancellationToken token);
    Platform::Engine::Tweener<float> TweenBar(float end, float seconds);

    std::array<std::string, 5> _localizationMessages{"UI/SplashDialog_0", "UI/SplashDialog_1", "UI/SplashDialog_2",
                                                     "UI/SplashDialog_3", "UI/SplashDialog_4"};
    std::shared_ptr<ApplicationLayer::Loading::ILoadingService> _loadingService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Api::Localization::ILocalization> _localizationService;
    std::shared_ptr<Api::Support::IContactUsService> _contactUsService;
    std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> _webErrorHandle;
    std::shared_ptr<Api::Support::IHelpCenterService> _helpCenterService;
    std::optional<Platform::CancellationTokenSource> _cancellationSource{std::in_place};
    Platform::Engine::Tweener<float> _leftToRightTweener;
    Platform::Engine::Tweener<float> _rightToLeftTweener;
    bool _isLoading = false;
};

} // namespace Drapo::PresentationLayer::Views::Loading
