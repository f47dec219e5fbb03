#pragma once

#include "Platform/Engine/Transform.h"
#include "Views/ChallengeScreen/VotingEntry/VotingEntry.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
{

// The home screen's voting entry built in code: a block "VotingEntry" of the home screen's column
// with three sample pictures and the button "OpenVotingButton".
class VotingEntryTemplates
{
public:
    static constexpr float Height = 560.0f;
    static constexpr int Pictures = 3;

    static FakedVotingGirls& AddEntry(Platform::Engine::Transform& column);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
