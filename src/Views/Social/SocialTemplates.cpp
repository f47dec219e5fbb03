/*
 * Builds the dialog's object tree in code: the root is stretched and filled with the backdrop, the
 * title and the menu are placed under it, and the dialog component is added to that root.
 */
#include "Views/Social/SocialTemplates.h"

#include "Views/ChallengeScreen/BottomMenu/BottomMenuTemplates.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Social
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

constexpr Color Backdrop{0.98f, 0.95f, 0.97f, 1.0f};
constexpr Color Dark{0.16f, 0.13f, 0.2f, 1.0f};

} // namespace

TypedTemplate<SocialDialog> SocialTemplates::Dialog()
{
    return TypedTemplate<SocialDialog>(Template::WithTransform<RectTransform>(
        "SocialDialog",
        [](GameObject& root)
        {
            RectTransform& screen = Stretch(RectOf(root));
            Fill(screen, Backdrop, true);
            Text(Place(Child("Title", screen), {0.5f, 1.0f}, {900.0f, 120.0f}, {0.0f, -160.0f}), 64.0f, Dark)
                .SetText("Feed");
            auto& dialog = root.AddComponent<SocialDialog>();
            // The reference stored here is what `SocialDialog` uses to attach and detach the menu;
            // if it were left empty, the dialog would skip those steps.
            dialog.bottomMenu = Ref<ChallengeScreen::BottomMenu::BottomMenuView>(
                ChallengeScreen::BottomMenu::BottomMenuTemplates::AddMenu(screen));
        }));
}

} // namespace Drapo::PresentationLayer::Views::Social
