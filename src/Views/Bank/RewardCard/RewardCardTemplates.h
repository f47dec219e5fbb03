#pragma once

#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"
#include "Views/Bank/Rewards/PropsCounter.h"

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

// The reward cards' templates, made in code.
class RewardCardTemplates
{
public:
    static constexpr float ImageTweenSeconds = 0.2f;
    static constexpr Platform::Engine::Vector2 PooledCardSize{240.0f, 300.0f};

    // A card of `size` under `parent`: a frame in the reward's colour around a white panel, the
    // picture with the spinner over it in the upper part, and in the lower part the currency's
    // amount or, `withDescription`, the description block (title, subtitle and price one under
    // the other, the count badge at its left).
    static BaseRewardCard& Build(Platform::Engine::Transform& parent, Platform::Engine::Vector2 size,
                                 bool withDescription);
    // The pooled card ("baseRewardCard"): `PooledCardSize`, with its description.
    static Platform::Engine::TypedTemplate<BaseRewardCard> Card();
    // The spinner's picture: three quarters of a ring.
    static Platform::Engine::Sprite SpinnerPicture();
    // A count badge `side` tall at the left of `parent` (a round main frame with the count over a
    // back frame peeking out behind it for more than one).
    static Rewards::PropsCounter& CountBadge(Platform::Engine::RectTransform& parent, float side);

private:
    // The card's parts on `root`, which becomes the card.
    static BaseRewardCard& Compose(Platform::Engine::RectTransform& root, Platform::Engine::Vector2 size,
                                   bool withDescription);
};

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
