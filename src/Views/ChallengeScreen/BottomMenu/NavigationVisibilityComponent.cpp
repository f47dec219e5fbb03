/*
 * Builds a presenter on start and ends it on destruction; in between, HandleStateVisibility
 * applies a given menu state to the configured targets.
 */
#include "Views/ChallengeScreen/BottomMenu/NavigationVisibilityComponent.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Engine/GameObject.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

using Presenters::ChallengeScreen::BottomMenu::InfoPanel::INavigationVisibilityView;
using Presenters::ChallengeScreen::BottomMenu::InfoPanel::NavigationVisibilityPresenter;

void NavigationVisibilityComponent::Start()
{
    // Without a builder no presenter exists, and OnDestroy copes with that by testing the pointer.
    if (!PresenterBuilder)
        return;
    _presenter = PresenterBuilder->Build<NavigationVisibilityPresenter, INavigationVisibilityView>(this);
    _presenter->OnStart();
}

void NavigationVisibilityComponent::OnDestroy()
{
    if (_presenter)
        _presenter->End();
    _presenter.reset();
}

void NavigationVisibilityComponent::HandleStateVisibility(Api::Navigation::NavigationState state)
{
    // An empty visibleInStates makes this false for every state, so all targets are hidden.
    const bool visible = std::find(visibleInStates.begin(), visibleInStates.end(), state) != visibleInStates.end();
    for (const auto& target : targets)
    {
        auto* component = target.Get();
        if (component == nullptr)
            continue;
        // The contract is unrelated to Component by type, so only a runtime cast can find it; a
        // target that has it never reaches SetActive here.
        if (auto* contract = dynamic_cast<IShowHideContract*>(component))
        {
            if (visible)
                contract->Show();
            else
                contract->Hide();
            continue;
        }
        component->GetGameObject().SetActive(visible);
    }
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
