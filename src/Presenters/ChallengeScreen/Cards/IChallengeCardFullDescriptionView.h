#pragma once

namespace Drapo::Challenges::Cards
{

// The full-description card as its presenter sees it: nothing; the presenter only switches the
// screens around the card.
class IChallengeCardFullDescriptionView
{
public:
    virtual ~IChallengeCardFullDescriptionView() = default;
};

} // namespace Drapo::Challenges::Cards
