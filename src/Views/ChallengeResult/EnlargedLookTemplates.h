#pragma once

#include "Platform/Engine/Template.h"
#include "Views/ChallengeResult/IncreasedVotingLookWithProfileIconDialog.h"
#include "Views/Common/Views/IncreasedNotCalculatedVotingLookDialog.h"
#include "Views/Common/Views/IncreasedVotingLookDialog.h"

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// The enlarged look dialogs' templates, made in code: a dim background that closes the dialog
// ("CloseBg"), the card ("Card") with the challenge's background ("Background"), the look
// ("Look"), the name line ("Name"), the stars ("Score", not in the not-calculated one) and the
// share button ("Share"); the profile variant adds the owner's icon and its button ("Profile").
class EnlargedLookTemplates
{
public:
    static constexpr float EntrySeconds = 0.3f;

    static Platform::Engine::TypedTemplate<Common::Views::IncreasedVotingLookDialog> Look();
    static Platform::Engine::TypedTemplate<IncreasedVotingLookWithProfileIconDialog> LookWithProfile();
    static Platform::Engine::TypedTemplate<Common::Views::IncreasedNotCalculatedVotingLookDialog> NotCalculated();
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
