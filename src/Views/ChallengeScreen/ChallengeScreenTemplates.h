#pragma once

#include "Platform/Engine/Template.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/ChallengeScreen/Upcoming/UpcomingChallengeCard.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

// The home screen's templates, made on the 1125 × 2436 reference canvas.
class ChallengeScreenTemplates
{
public:
    // Width of an open-challenge card in the list (its height follows the card's aspect ratio).
    static constexpr float CardWidth = 1025.0f;
    static constexpr float UpcomingCardWidth = 320.0f;
    static constexpr float UpcomingCardHeight = 440.0f;
    static constexpr float TopMenuHeight = 220.0f;

    // One open challenge's card: the picture over the info strip (name, dress-code marks,
    // progress, countdown), the tag badges top left, the draft mark top right, the level lock over
    // everything (the "default" pool's `CardChallengeView`).
    static Platform::Engine::TypedTemplate<Challenges::Cards::CardChallengeView> Card();
    // One upcoming challenge: its picture, name and start countdown (the "default" pool's
    // `UpcomingChallengeCard`).
    static Platform::Engine::TypedTemplate<Challenges::Upcoming::UpcomingChallengeCard> UpcomingCard();
    // The challenges scene's canvas: the top menu (crown, level badge, title, settings button) over
    // the scroll area, whose content holds, top to bottom, the level progress bar, the upcoming row,
    // the placeholder shown while no challenge is open, the open cards over their background, the
    // results-zone divider, the completed looks, the season block and the quote, with the info
    // panel's notifiers over the top of the scroll area. Objects are
    // named as the flow tests find them.
    static Platform::Engine::Template Screen();
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
