#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Bank/DailyGift/DailyGiftView.h"

namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
{

// The daily gift button's template, made in code.
class DailyGiftTemplates
{
public:
    static constexpr const char* CounterKey = "Bank/DailyGiftIn";
    static constexpr Platform::Engine::Vector2 ButtonSize{1000.0f, 200.0f};

    // The button ("DailyGiftButton") of `ButtonSize`: a gift picture at its left (its bow only in
    // the claim look), "Daily gift" ("ClaimLabel") over "Claim now!" ("ReadyLabel") in the claim
    // look, "Daily gift" ("CounterLabel") over the time left ("TimerLabel", `CounterKey` with the
    // time) in the counter look, in waves of the boosted colour while claimable.
    static Platform::Engine::TypedTemplate<DailyGiftView> Button();
};

} // namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
