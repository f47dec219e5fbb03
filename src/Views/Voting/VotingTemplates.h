#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Voting/VotingParts.h"
#include "Views/Voting/VotingView.h"

namespace Drapo::PresentationLayer::Views::Voting
{

// The voting screen built in code: the pooled progress segment (the pool's "storyProgressView")
// and the Voting scene's canvas with every part of the screen (objects named after the parts:
// "ChallengeCard", "Girl0".."Girl3", "LeftButton", "RightButton", "DrawButton", "SkipButton",
// "LimitPanel", "Error", "NormalStage", "AdsStage", "HomeButton", ...).
class VotingTemplates
{
public:
    static constexpr const char* AnalyticPlacement = "Voting";

    static Platform::Engine::TypedTemplate<StoryProgressView> StoryProgress();
    static Platform::Engine::TypedTemplate<VotingView> Screen();
};

} // namespace Drapo::PresentationLayer::Views::Voting
