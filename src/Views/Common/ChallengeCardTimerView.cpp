/*
 * Builds the wanted text in a reused buffer, then compares it with the label before writing.
 */
#include "Views/Common/ChallengeCardTimerView.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

void ChallengeCardTimerView::SetText(const std::optional<std::string>& time)
{
    // Clearing first turns a missing time into an empty string.
    _stringBuilder.clear();
    if (time)
        _stringBuilder.append(*time);
    Platform::Engine::Label& label =
        Drapo::PresentationLayer::Views::Common::Tweeners::Detail::Require(timerText, "timerText");
    if (label.Text() != _stringBuilder)
        label.SetText(_stringBuilder);
}
