/*
 * Builds the dress-up countdown on a given rectangle: a child object carries the bold,
 * non-wrapping label, while the timeout view and the notification view are components of the
 * rectangle's own object, each linked to the part it drives.
 */
#include "Views/ChallengeScreen/Timers/DeadlineTimerTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::Challenges::Timers
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;

DressUpNotificationTimerView& DeadlineTimerTemplates::AddDressUpTimer(RectTransform& rect, Color color)
{
    Label& text = Text(Stretch(Child("Text", rect)), 46.0f, color);
    text.SetFontStyle(FontStyle::Bold);
    text.SetWordWrapping(false);
    auto& timeout = rect.GetGameObject().AddComponent<::Framework::Timers::TimeoutView>();
    timeout.body = Ref<Label>(text);
    timeout.timeoutParameters.localizationKey = DeadlineTextKey;
    timeout.timeoutParameters.warningMinutes = DeadlineWarningMinutes;
    timeout.timeoutParameters.timerFormatType = ::Framework::Timers::TimerFormatType::Challenge;
    auto& view = rect.GetGameObject().AddComponent<DressUpNotificationTimerView>();
    // Must be set before the view's Start runs: with no label there, Start returns without
    // initializing the presenter.
    view.timer = Ref<::Framework::Timers::TimeoutView>(timeout);
    return view;
}

} // namespace Drapo::Challenges::Timers
