#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Tutorial/TutorialSceneFlow.h"

namespace Drapo::PresentationLayer::Views::Tutorial
{

// The tutorial scene's objects, made in code (a root canvas of the reference resolution):
//
//   Tutorial                TutorialSceneFlow
//     Canvas
//       ConceptPanel        the game's idea in three steps coloured in turn, the tutorial look's
//                           picture ("Girl"), four reward cards ("Rewards"), the challenge's card
//                           and the "Start" button
//       ChallengePanel      the tutorial challenge's card over a backing that flashes yellow when
//                           tapped
//       ResultsPanel        the group's nine looks ("Looks") over the scene's bottom menu
//                           ("TutorialBottomMenu")
class TutorialSceneTemplates
{
public:
    static constexpr int RewardCards = 4;
    static constexpr int GroupLooks = 9;

    static Platform::Engine::TypedTemplate<TutorialSceneFlow> Scene();
};

} // namespace Drapo::PresentationLayer::Views::Tutorial
