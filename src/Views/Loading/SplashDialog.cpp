/*
 * Turns loading and web-error signals into one looping bar animation on the boot cover. Start
 * subscribes the handlers and uses the injected services at once, so Construct has to run before
 * it. A start or a retry goes through RunLoop, which launches LoggedLoading, and that awaits
 * Loading. Two things end the loop: the flag `_isLoading`, read between cycles, and the
 * cancellation token, which breaks the wait inside one.
 */
#include "Views/Loading/SplashDialog.h"

#include "Framework/Core/Extensions/ArrayExtension.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/WithCancellation.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <exception>
#include <span>

namespace Drapo::PresentationLayer::Views::Loading
{

using namespace Platform::Engine;
using Common::Tweeners::Detail::Require;

void SplashDialog::Construct(std::shared_ptr<ApplicationLayer::Loading::ILoadingService> loadingService,
                             std::shared_ptr<Platform::ILogger> logger,
                             std::shared_ptr<Api::Localization::ILocalization> localizationService,
                             std::shared_ptr<Api::Support::IContactUsService> contactUsService,
                             std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> webErrorHandle,
                             std::shared_ptr<Api::Support::IHelpCenterService> helpCenterService)
{
    _loadingService = std::move(loadingService);
    _logger = std::move(logger);
    _localizationService = std::move(localizationService);
    _contactUsService = std::move(contactUsService);
    _webErrorHandle = std::move(webErrorHandle);
    _helpCenterService = std::move(helpCenterService);
}

void SplashDialog::Start()
{
    // The handles are this component's: they end in its destroy step, so `this` is alive whenever
    // one of these runs.
    _loadingService->StartProgress().Subscribe([this](Platform::Unit) { StartProgress(); }).AddTo(*this);
    _loadingService->Close().Subscribe([this](Platform::Unit) { CloseProgress(); }).AddTo(*this);
    _loadingService->StopProgress().Subscribe([this](Platform::Unit) { StopProgress(); }).AddTo(*this);
    _webErrorHandle->OnWebError().Subscribe([this](Platform::Unit) { StopProgress(); }).AddTo(*this);
    _webErrorHandle->OnRetry().Subscribe([this](Platform::Unit) { Retry(); }).AddTo(*this);
    _loadingService->DisableLoadingStatus().Subscribe([this](Platform::Unit) { SetStatusActive(false); }).AddTo(*this);
    _loadingService->EnableLoadingStatus().Subscribe([this](Platform::Unit) { SetStatusActive(true); }).AddTo(*this);

    Require(versionLabel, "versionLabel").SetText("ver " + Application::Version());
    Require(contactUsButton, "contactUsButton")
        .OnClick()
        .AddListener([this] { _helpCenterService->RequestHelp(Api::Support::ContactPlace::Loading).Forget(); })
        .AddTo(*this);
}

void SplashDialog::OnDestroy()
{
    // The button may already be gone when the splash is destroyed, so the reference is tested here
    // instead of being required.
    if (contactUsButton)
        contactUsButton->OnClick().RemoveAllListeners();
    if (_cancellationSource)
        _cancellationSource->Cancel();
}

void SplashDialog::StartProgress()
{
    // Cleared before RunLoop, because Loading raises it again; clearing it afterwards could end
    // the new loop at its next check.
    _isLoading = false;
    Require(block, "block").SetActive(true);
    RunLoop();
}

void SplashDialog::Retry()
{
    RunLoop();
}

void SplashDialog::RunLoop()
{
    // The loop running (a start after a hide, whose cycle is still playing out) ends first:
    // otherwise two loops would drive the one bar. Paused tweens (after a stop) stay as they are.
    if (_cancellationSource)
        _cancellationSource->Cancel();
    // Cancelling ends the wait on a tween, not the tween itself, so it is stopped here. The old
    // loop may be in either half of its cycle, hence both handles.
    for (auto* tween : {&_leftToRightTweener, &_rightToLeftTweener})
    {
        if (tween->IsPlaying())
            tween->Kill(false);
    }
    // A cancelled source stays cancelled, so each loop gets a new one. After StopProgress the
    // optional is empty, and this fills it again.
    _cancellationSource.emplace();
    LoggedLoading(Ref<SplashDialog>(this), _logger, _cancellationSource->Token()).Forget();
}

void SplashDialog::CloseProgress()
{
    // Nothing is cancelled: the loop sees the flag after its drain. Closed 1 s into a fill, it
    // still runs 2.6 s of fill and 2.3 s of drain behind the hidden cover.
    _isLoading = false;
    Require(block, "block").SetActive(false);
}

void SplashDialog::StopProgress()
{
    _isLoading = false;
    if (_cancellationSource)
    {
        _cancellationSource->Cancel();
        _cancellationSource->Dispose();
        _cancellationSource.reset();
    }
    // Paused and not killed, so the bar keeps the value it had.
    _leftToRightTweener.Pause();
    _rightToLeftTweener.Pause();
}

// Touches neither the flag nor the token, so hiding the widgets does not end the loop.
void SplashDialog::SetStatusActive(bool active)
{
    Require(label, "label").GetGameObject().SetActive(active);
    Require(contactUsButton, "contactUsButton").GetGameObject().SetActive(active);
    Require(versionLabel, "versionLabel").GetGameObject().SetActive(active);
    Require(progress, "progress").GetGameObject().SetActive(active);
}

// Only the end is passed; the start is the slider's current value, read through the getter. The
// caller therefore sets the bar first if it needs a fixed start.
Tweener<float> SplashDialog::TweenBar(float end, float seconds)
{
    return Common::Tweeners::Detail::TweenOf<float>(
               Require(progress, "progress"), [](Slider& s) { return s.Value(); },
               [](Slider& s, float value) { s.SetValue(value); }, end, seconds)
        .SetEase(animationCurve);
}

// The outermost task, started with Forget, so exceptions are logged here for want of a caller to
// take them. The logger comes as its own shared pointer because the splash may be destroyed before
// the cancellation is logged.
Platform::Task<> SplashDialog::LoggedLoading(Ref<SplashDialog> self, std::shared_ptr<Platform::ILogger> logger,
                                            Platform::CancellationToken token)
{
    try
    {
        co_await Loading(self, token);
    }
    catch (const Platform::OperationCanceledException&)
    {
        logger->Log(Platform::LogType::Log, LogTag, "Loading progressing canceled");
    }
    catch (const std::exception& e)
    {
        logger->LogError(LogTag, "Loading progressing canceled: " + Platform::ExceptionMessage(e));
    }
}

Platform::Task<> SplashDialog::Loading(Ref<SplashDialog> self, Platform::CancellationToken token)
{
    self->_isLoading = true;
    while (self && self->_isLoading)
    {
        const std::string& key =
            Framework::Core::Extensions::ArrayExtension::GetRandomValue(std::span<std::string>(self->_localizationMessages));
        Require(self->label, "label").SetText(self->_localizationService->GetLocalization(key));

        Slider& bar = Require(self->progress, "progress");
        // A loop cut short can leave the bar at 60, say, and the fill would then start from there.
        bar.SetValue(0.0f);
        bar.SetDirection(Slider::Direction::LeftToRight);
        self->_leftToRightTweener = self->TweenBar(BarMaximum, FillSeconds);
        Platform::Task<> fill = Platform::WithCancellation(self->_leftToRightTweener.AwaitCompletion(), token);
        co_await fill;
        // The splash can be destroyed during the wait. `bar` may be stale for the same reason, so
        // the slider is looked up again below.
        if (!self)
            co_return;

        // Turned while the bar is full, when both directions look the same, so the change does not
        // show.
        Require(self->progress, "progress").SetDirection(Slider::Direction::RightToLeft);
        self->_rightToLeftTweener = self->TweenBar(0.0f, DrainSeconds);
        Platform::Task<> drain = Platform::WithCancellation(self->_rightToLeftTweener.AwaitCompletion(), token);
        co_await drain;
    }
}

} // namespace Drapo::PresentationLayer::Views::Loading
