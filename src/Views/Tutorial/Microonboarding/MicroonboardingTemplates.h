#pragma once

#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <functional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

class Microonboarding;
class RectProvider;

// The dress-up screen's guidance, made in code over the screen's objects:
//
//   Microonboarding        a root canvas of its own above the screen (its origin at the world's
//                          origin), with the screen's MicroonboardingsController
//     DressCodeOverlay     the dress code's first row: TutorialDressCodeSelect, DressCodeReminder
//     ItemOverlay          the dress code's clothes, first card: TutorialDressCodeItemSelect
//                          (the list does not scroll under it)
//     BackOverlay          the top bar's dress-code total: TutorialDressCodeBackSelect
//     HairOverlay          the bottom bar's hair entry: TutorialHairCategorySelect
//     ShoesOverlay         the bottom bar's button named "Shoes": TutorialShoesCategorySelect
//
// Each overlay: "Body" (shown while one of its steps is active) over a clear full-screen shade
// that catches taps outside its "Hole", a dark "Mask" frame around the control, the "Frame" of
// the hint and its "Label".
class MicroonboardingTemplates
{
public:
    using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

    static constexpr int SortingOrder = 50;

    struct OverlayData
    {
        const char* name;
        std::vector<Step> steps;
        const char* text;
        // The label above the control (1) or below it (-1).
        float labelSide = 1.0f;
        bool autoActivate = false;
        bool disableHintOnClick = false;
        // The label runs from the control's left edge rather than centred over it (a control at
        // the screen's left edge).
        bool labelFromLeft = false;
    };

    // Adds the guidance under the dress-up scene's root (`DressUp`, whose "Canvas" holds the
    // screen).
    static void AddTo(Platform::Engine::GameObject& dressUpRoot);
    // One overlay stretched over `canvas` (whose lower-left corner is the world's origin), around
    // the rectangle of the provider that `target` adds to the overlay's object.
    static Microonboarding& Overlay(Platform::Engine::RectTransform& canvas, const OverlayData& data,
                                    const std::function<RectProvider&(Platform::Engine::GameObject&)>& target);
    // A completer of `step` on `button`'s object.
    static void CompleteOnClick(Platform::Engine::Button& button, Step step);
};

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
