#pragma once

namespace Drapo::TopBar::Challenge
{

// The crown badge of the home screen's top bar.
class ICrownChallengeView
{
public:
    virtual ~ICrownChallengeView() = default;

    // The gold crown shows its spark; the silver one does not.
    virtual void ChangeCrownSprite(bool isGoldCrown) = 0;
};

} // namespace Drapo::TopBar::Challenge
