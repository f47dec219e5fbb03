/*
 * Sets the crown badge to its gold sprite once, when the presenter starts, and does nothing after
 * that.
 */
#pragma once

#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/TopBar/ICrownChallengeView.h"

namespace Drapo::TopBar::Challenge
{

// The crown of the top bar: always the gold one.
class TopBarCrownChallengePresenter final : public ::Framework::Core::Presenters::BasePresenter<ICrownChallengeView>
{
public:
    using Inject = Platform::DI::Constructor<ICrownChallengeView*>;

    explicit TopBarCrownChallengePresenter(ICrownChallengeView* view) : BasePresenter(view) {}

    // The choice is a constant, so no service is injected and no event can switch the crown later.
    void OnStart() override { View->ChangeCrownSprite(true); }
    void OnDestroy() override {}
};

} // namespace Drapo::TopBar::Challenge
