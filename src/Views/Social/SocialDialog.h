#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Social
{

// The social feed's dialog, in its least form until the feed itself is built: its panel confirms
// `Feed` when the dialog shows and `Home` when it hides. It hosts a bottom menu of its own, which
// it detaches and reattaches at each show (`Unsubscribe`, then `Subscribe`) and detaches when it
// hides and when it is destroyed.
class SocialDialog final : public ::Framework::Dialogs::BaseNoTargetDialog
{
public:
    Platform::Engine::Ref<ChallengeScreen::BottomMenu::BottomMenuView> bottomMenu;

    void Construct(std::shared_ptr<Api::Navigation::INavigationService> navigationService);
    using InjectMethod = Platform::DI::Method<&SocialDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    Platform::Task<> Show() override;
    void Hide() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
};

} // namespace Drapo::PresentationLayer::Views::Social
