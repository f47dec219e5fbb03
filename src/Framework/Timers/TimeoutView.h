#pragma once

#include "Api/Localization/ILocalization.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Framework/Timers/ITimeoutView.h"
#include "Framework/Timers/TimeoutParameters.h"
#include "Framework/Timers/TimeoutPresenter.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Disposable.h"

#include <memory>
#include <string>

namespace Framework::Timers
{

// The timeout label: a countdown text that stays hidden until the last few minutes before its
// end (TimeoutPresenter), then reads the label's localized format with the time in place of {0},
// in the format `timeoutParameters` names and, when asked, in its colour.
//
// Order: when the view wakes it makes its presenter (unless SetTimeoutModel made it earlier),
// hides `body`, and follows the application's pause and the language change (the label's format
// is taken again); its destruction ends those and the presenter (the pending reveal and the
// countdown). Main thread only.
class TimeoutView : public Core::Views::BaseView, public ITimeoutView
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> body;
    TimeoutParameters timeoutParameters;

    void Construct(std::shared_ptr<ITimeConvertorService> timeConvertorService,
                   std::shared_ptr<Drapo::Api::Localization::ILocalization> localizationService);
    using InjectMethod = Platform::DI::Method<&TimeoutView::Construct, Core::Views::BaseView>;

    void SetTimeoutModel(const TimeoutModel& model) override;
    void ShowTimer() override;
    void Tick(double seconds) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildPresenterIfNeeded();
    void RefreshLocalizedTimerText();
    void SetBodyActive(bool active);

    std::shared_ptr<ITimeConvertorService> _timeConvertorService;
    std::shared_ptr<Drapo::Api::Localization::ILocalization> _localizationService;
    std::shared_ptr<TimeoutPresenter> _presenter;
    Platform::Rx::CompositeDisposable _compositeDisposable;
    std::string _localizedTimerText;
    Platform::Rx::Disposable _languageChanged;
};

} // namespace Framework::Timers
