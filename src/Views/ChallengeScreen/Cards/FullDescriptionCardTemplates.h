#pragma once

#include "Platform/Engine/Template.h"
#include "Views/ChallengeScreen/Cards/ChallengeFullDescriptionCardView.h"

namespace Drapo::Challenges::Cards
{

// The full-description card's template, made in code (canvas units of the 1125 x 2436 reference):
//
//   ChallengeFullDescriptionCardView   the whole screen; slides in from the right
//     Scroll                           the vertical scroll area over the screen
//       Content                        the card on top, then a screen's height of nothing, so
//                                      that the scroll's bottom carries the card off the top
//         Card                         the panel: picture, close button, name, description,
//                                      entrance glam points, rewards heading and grid, time left
class FullDescriptionCardTemplates
{
public:
    static constexpr float CardWidth = 1045.0f;
    static constexpr float CardHeight = 2316.0f;
    static constexpr float TopMargin = 60.0f;
    // The card, then a whole screen to scroll it away.
    static constexpr float ContentHeight = 2.0f * 2436.0f;

    static Platform::Engine::TypedTemplate<ChallengeFullDescriptionCardView> Card();
};

} // namespace Drapo::Challenges::Cards
