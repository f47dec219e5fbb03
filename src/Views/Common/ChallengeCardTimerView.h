#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"

#include <optional>
#include <string>

// The timer text of a challenge card: the cards call SetText on every timer update, and the label
// is written only when the text differs from what it shows (no new text layout every second).
class ChallengeCardTimerView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> timerText;

    // None shows an empty text.
    void SetText(const std::optional<std::string>& time);

private:
    std::string _stringBuilder;
};
