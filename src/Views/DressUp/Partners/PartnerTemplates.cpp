/*
 * Builds the partner dialog as a template: a callback receives the root object, adds the children
 * from the backdrop inwards, and attaches PartnerDialog last. The dialog finds none of its parts
 * by name here; it is handed a Ref to each one, so every part must exist before the block that
 * fills those fields.
 */
#include "Views/DressUp/Partners/PartnerTemplates.h"

#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

// Black at alpha 0.6 leaves 0.4 of the brightness of what lies behind it.
const Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
const Color Panel{1.0f, 1.0f, 1.0f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color PictureBack{0.95f, 0.92f, 0.94f, 1.0f};

} // namespace

TypedTemplate<PartnerDialog> PartnerTemplates::Dialog()
{
    return TypedTemplate<PartnerDialog>(Template::WithTransform<RectTransform>(
        "PartnerDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            Fill(rect, Backdrop, true);
            RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, {960.0f, 1500.0f}, {0.0f, 0.0f});
            Fill(panel, Panel, true);

            // The parts hang from the panel's top edge as a column: 60 + 720 = 780, so the header
            // at 810 leaves a gap of 30, and 810 + 130 = 940 leaves 10 before the description at
            // 950. A change to one height means moving what stands below it.
            RectTransform& pictureBack = Place(Child("PictureBack", panel), {0.5f, 1.0f}, {720.0f, 720.0f}, {0.0f, -60.0f});
            Fill(pictureBack, PictureBack);
            RectTransform& pictureRect = Stretch(Child("Picture", pictureBack));
            auto& picture = pictureRect.GetGameObject().AddComponent<Image>();
            picture.SetPreserveAspect(true);
            auto& reveal = pictureRect.GetGameObject().AddComponent<CanvasGroup>();
            // The spinner is a sibling of Picture, not its child, so the canvas group that fades
            // the picture does not fade the spinner too.
            RectTransform& spinnerRect = Place(Child("Loader", pictureBack), {0.5f, 0.5f}, {110.0f, 110.0f}, {0.0f, 0.0f});
            Fill(spinnerRect, Accent).SetSprite(Common::Icons::Renew());
            auto& spinner = spinnerRect.GetGameObject().AddComponent<Loading::Loader>();
            spinnerRect.GetGameObject().SetActive(false);

            Label& header = Text(Place(Child("Header", panel), {0.5f, 1.0f}, {860.0f, 130.0f}, {0.0f, -810.0f}), 54.0f, Ink);
            header.SetFontStyle(FontStyle::Bold);
            Label& description =
                Text(Place(Child("Description", panel), {0.5f, 1.0f}, {860.0f, 280.0f}, {0.0f, -950.0f}), 42.0f, Ink);
            Button& shop = CaptionedButton("ToShopButton", panel, {0.5f, 0.0f}, {620.0f, 130.0f}, {0.0f, 70.0f}, "", Accent, 50.0f);
            Button& close = CaptionedButton("CloseButton", panel, {1.0f, 1.0f}, {100.0f, 100.0f}, {-20.0f, -20.0f}, "X", Ink, 50.0f);

            auto& dialog = root.AddComponent<PartnerDialog>();
            dialog.clothImage = Ref<Image>(picture);
            dialog.toShopButton = Ref<Button>(shop);
            dialog.closeButton = Ref<Button>(close);
            dialog.loader = Ref<Loading::Loader>(spinner);
            dialog.header = Ref<Label>(header);
            dialog.description = Ref<Label>(description);
            // The caption is reached by position: the button's first child must carry the Label,
            // because the result is dereferenced unchecked. A child put before it would break this
            // line.
            dialog.buttonLabel = Ref<Label>(*shop.GetTransform().GetChild(0).GetGameObject().GetComponent<Label>());
            dialog.imageLoadTween = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Reveal", pictureBack, reveal, 0.0f, 1.0f, 0.3f));
        }));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
