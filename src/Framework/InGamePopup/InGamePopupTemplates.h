#pragma once

#include "Framework/InGamePopup/AlertView.h"
#include "Framework/InGamePopup/ConfirmView.h"
#include "Framework/InGamePopup/InGamePopupAreaDialog.h"
#include "Platform/Engine/Template.h"

#include <memory>

namespace Framework::InGamePopup
{

// The popup area and the two popup views, made in code with the default durations of their
// transitions: the area fades a dark backdrop in over 0.2 s (it catches every tap beneath the
// popup); a view's body grows over 0.2 s and its elements pop in at 0.1 s each. The area keeps
// the back key (it ignores navigation) so a popup closes only through its buttons.
class InGamePopupTemplates
{
public:
    // The area over the two popup views.
    static Platform::Engine::TypedTemplate<InGamePopupAreaDialog> Area();
    static Platform::Engine::TypedTemplate<InGamePopupAreaDialog>
    Area(std::shared_ptr<InGamePopupConfig> config);
    static Platform::Engine::TypedTemplate<AlertView> Alert();
    static Platform::Engine::TypedTemplate<ConfirmView> Confirm();
};

} // namespace Framework::InGamePopup
