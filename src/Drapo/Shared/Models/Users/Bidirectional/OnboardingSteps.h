/*
 * Numbers the tutorial steps from 0 and pairs each with its text name through `EnumMembers`. The
 * values are written out, so moving a line does not change the number of a step.
 */
#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Users::Bidirectional
{

// The tutorial steps, in the order the player goes through them.
enum class OnboardingSteps : int32_t
{
    // 0 is a real step, so a zero-initialised value reads as this one and not as "no step".
    GameConceptShow = 0,
    TutorialCardSelect = 1,
    TutorialChallengeSelect = 2,
    TutorialDressCodeSelect = 3,
    TutorialDressCodeItemSelect = 4,
    TutorialDressCodeBackSelect = 5,
    TutorialHairCategorySelect = 6,
    TutorialHairItemSelect = 7,
    TutorialShoesCategorySelect = 8,
    TutorialSubmitLook = 9,
    TutorialResultsSelect = 10,
    TutorialRewardsShow = 11,
    TutorialComplete = 12,
    // Numbered after `TutorialComplete`, so a test for 12 or more takes in the reminder too, while
    // a test for exactly 12 leaves it out.
    DressCodeReminder = 13,
};

constexpr auto EnumMembers(OnboardingSteps)
{
    using enum OnboardingSteps;
    // A new step needs an entry here as well as in the enum; the language does not tie the two
    // lists together.
    return Platform::Text::Enumeration<OnboardingSteps>({
        {GameConceptShow, "GameConceptShow"},
        {TutorialCardSelect, "TutorialCardSelect"},
        {TutorialChallengeSelect, "TutorialChallengeSelect"},
        {TutorialDressCodeSelect, "TutorialDressCodeSelect"},
        {TutorialDressCodeItemSelect, "TutorialDressCodeItemSelect"},
        {TutorialDressCodeBackSelect, "TutorialDressCodeBackSelect"},
        {TutorialHairCategorySelect, "TutorialHairCategorySelect"},
        {TutorialHairItemSelect, "TutorialHairItemSelect"},
        {TutorialShoesCategorySelect, "TutorialShoesCategorySelect"},
        {TutorialSubmitLook, "TutorialSubmitLook"},
        {TutorialResultsSelect, "TutorialResultsSelect"},
        {TutorialRewardsShow, "TutorialRewardsShow"},
        {TutorialComplete, "TutorialComplete"},
        {DressCodeReminder, "DressCodeReminder"},
    });
}

} // namespace Drapo::Shared::Models::Users::Bidirectional
