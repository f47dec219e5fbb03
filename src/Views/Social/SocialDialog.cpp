/*
 * Keeps the navigation state and the hosted bottom menu in step with the dialog's visibility,
 * around the base class's own show, hide and destroy.
 */
#include "Views/Social/SocialDialog.h"

namespace Drapo::PresentationLayer::Views::Social
{

using Api::Navigation::NavigationState;

void SocialDialog::Construct(std::shared_ptr<Api::Navigation::INavigationService> navigationService)
{
    _navigationService = std::move(navigationService);
}

Platform::Task<> SocialDialog::Show()
{
    // The task is kept, not awaited here: the state and the menu are handled before the caller can
    // wait for it.
    Platform::Task<> shown = BaseNoTargetDialog::Show();
    if (_navigationService)
        _navigationService->ConfirmChange(NavigationState::Feed);
    if (auto* menu = bottomMenu.Get())
    {
        // Detaching first keeps a second show, with no hide between, from subscribing the menu
        // twice.
        menu->Unsubscribe();
        menu->Subscribe();
    }
    return shown;
}

void SocialDialog::Hide()
{
    BaseNoTargetDialog::Hide();
    if (_navigationService)
        _navigationService->ConfirmChange(NavigationState::Home);
    if (auto* menu = bottomMenu.Get())
        menu->Unsubscribe();
}

void SocialDialog::OnDestroy()
{
    if (auto* menu = bottomMenu.Get())
        menu->Unsubscribe();
    BaseNoTargetDialog::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::Social
