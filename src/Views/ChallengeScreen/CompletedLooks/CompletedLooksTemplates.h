#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Transform.h"
#include "Views/ChallengeScreen/CompletedLooks/CompleteLookCardView.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksDialog.h"

namespace Drapo::Challenges::Cards
{

// The completed looks' templates, made in code (canvas units of the 1125 x 2436 reference):
//
//   CompleteLookCardView     one look: the frame (its colour the claim state) around the look's
//                            icon, the challenge's name and the season line, and on the right the
//                            countdown, the stars or the claim mark, the loader over them; the
//                            hint over the whole card
//   CompletedLooks           the home screen's block: its heading over the short list, whose
//                            last child "SeeAll" opens the full list
//   CompletedLooksDialog     the full list: the bar with the back button, the average stars, and
//                            every look in a recycling list, the loader under it while a page of
//                            older looks is asked for
class CompletedLooksTemplates
{
public:
    static constexpr float CardWidth = 1025.0f;
    static constexpr float CardHeight = 240.0f;
    static constexpr float LookWidth = 150.0f;

    static Platform::Engine::TypedTemplate<CompleteLookCardView> Card();
    // Adds the home screen's block of completed looks under `content` (a vertical layout).
    static void AddShortList(Platform::Engine::Transform& content);
    static Platform::Engine::TypedTemplate<CompletedLooksDialog> Dialog();
};

} // namespace Drapo::Challenges::Cards
