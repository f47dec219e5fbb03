/*
 * Builds the clothes panel: a strip of actions along the top and, below it, one place that several
 * lists share. Each list gets a component that shows or hides it, and `modes2` says for a view
 * type which of these to show and which to hide. The map is built in steps: first the clothes
 * list's entries, then the dress-code list is added to each of them, and last the map goes to
 * SelectorListsTemplates. The steps must stay in that order, because the later ones extend entries
 * made before.
 */
#include "Views/DressUp/ClothesPanel/ClothesPanelTemplates.h"

#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/ClothesList/ClothesListTemplates.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"
#include "Views/DressUp/Lists/SelectorListsTemplates.h"
#include "Views/DressUp/Wearing/WearingTemplates.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using ApplicationLayer::UserServices::ViewType;

namespace
{

const Color Strip{0.95f, 0.82f, 0.89f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};

// A round-cornered action at the strip's right edge, `fromRight` in.
RectTransform& Action(const char* name, RectTransform& strip, float fromRight, float width, Color color)
{
    // The offset is negated because the anchor is on the strip's right edge, where a positive x
    // would lead out of the strip.
    RectTransform& rect = Place(Child(name, strip), {1.0f, 0.5f}, {width, 84.0f}, {-fromRight, 0.0f});
    Fill(rect, color, true);
    rect.GetGameObject().AddComponent<Button>();
    return rect;
}

} // namespace

TypedTemplate<ClothesPanelView> ClothesPanelTemplates::Panel()
{
    return TypedTemplate<ClothesPanelView>(Template::WithTransform<RectTransform>(
        "ClothesPanel",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            auto& panel = root.AddComponent<ClothesPanelView>();

            RectTransform& strip = Child("Strip", rect);
            // Anchored across the top edge with the pivot on it, the strip takes the panel's full
            // width and hangs down by StripHeight.
            strip.SetAnchorMin({0.0f, 1.0f});
            strip.SetAnchorMax({1.0f, 1.0f});
            strip.SetPivot({0.5f, 1.0f});
            strip.SetSizeDelta({0.0f, StripHeight});
            Fill(strip, Strip);
            RectTransform& labelRect = Child("Label", strip);
            labelRect.SetAnchorMin({0.0f, 0.0f});
            labelRect.SetAnchorMax({0.5f, 1.0f});
            // The label spans the strip's left half, less 40 units.
            labelRect.SetSizeDelta({-40.0f, 0.0f});
            Label& label = Text(labelRect, 48.0f, Ink, TextAnchor::MiddleLeft);
            label.SetWordWrapping(false);
            panel.label = Ref<Label>(label);

            // Counted from the right edge, the actions keep 20 units between them: send covers 20
            // to 220, remove all 240 to 460, info 480 to 564, and the wearing button starts at
            // 584. A changed width means moving everything to its left.
            RectTransform& send = Action("Submit", strip, 20.0f, 200.0f, Accent);
            Text(Stretch(Child("Caption", send)), 40.0f).SetText("SEND");
            RectTransform& spinnerRect = Place(Child("Spinner", send), {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 0.0f});
            Fill(spinnerRect, Color::White()).SetSprite(Common::Icons::Renew());
            auto& spinner = spinnerRect.GetGameObject().AddComponent<Loading::Loader>();
            // The spinner stays off until SubmitButton::ShowProgress activates its object.
            spinnerRect.GetGameObject().SetActive(false);
            auto& submit = send.GetGameObject().AddComponent<::Drapo::DressUp::Views::Clothes::SubmitButton>();
            submit.loader = Ref<Loading::Loader>(spinner);

            RectTransform& removeRect = Action("RemoveAll", strip, 240.0f, 220.0f, Ink);
            Text(Stretch(Child("Caption", removeRect)), 34.0f).SetText("REMOVE ALL");
            auto& removeFade = removeRect.GetGameObject().AddComponent<Animations::FadeButtonAnimationComponent>();
            // The image is the one that Fill puts on the rectangle in Action; the lookup is
            // dereferenced unchecked and relies on it.
            removeFade.blockImage = Ref<Image>(*removeRect.GetGameObject().GetComponent<Image>());
            auto& removeAll = removeRect.GetGameObject().AddComponent<::Drapo::DressUp::Views::Clothes::RemoveAllButton>();
            removeAll.fadeComponent = Ref<Animations::FadeButtonAnimationComponent>(removeFade);

            ::Drapo::DressUp::Views::Clothes::Wearing::WearingTemplates::Button(strip, 584.0f);

            RectTransform& infoRect = Action("Info", strip, 480.0f, 84.0f, Accent);
            Text(Stretch(Child("Caption", infoRect)), 44.0f).SetText("i");
            // ClothesPanelView::Start adds a listener to each button in this list, so the list has
            // to be filled by then. Action has already added the Button found here.
            panel.info.push_back(Ref<Button>(*infoRect.GetGameObject().GetComponent<Button>()));

            RectTransform& listPlace = Stretch(Child("ListPlace", rect));
            // Lowers the top edge by the strip's height, so that the lists begin right under the
            // strip.
            listPlace.SetOffsetMax({0.0f, -StripHeight});
            auto& list = Object::Instantiate(::Drapo::DressUp::Views::Clothes::ClothesListTemplates::List(), &listPlace);
            auto& listShown = list.GetGameObject().AddComponent<Animations::DisableAnimationComponent>();

            const Ref<Animations::BaseAnimationComponent> clothesList(listShown);
            // The same component stands under `show` here and under `hide` in the entries below;
            // the list it is in decides what is done to it.
            panel.modes2[ViewType::DressUp] = {.show = {clothesList}, .hide = {}};
            // A view type that is not named here gets no entry, and UpdateView then leaves the
            // panel as it was. A new type that must cover the clothes list has to be added to this
            // list.
            for (ViewType other : {ViewType::FullGirlLook, ViewType::CategorySelect, ViewType::DressCode, ViewType::MakeUp,
                                   ViewType::HairGroup, ViewType::HairColor, ViewType::Wearing, ViewType::SkinTones,
                                   ViewType::Sticker, ViewType::TattooCollections, ViewType::Tattoos,
                                   ViewType::FilteredTattoos, ViewType::CategoryBlockerByLevelSelect, ViewType::FlashSale})
                panel.modes2[other] = {.show = {}, .hide = {clothesList}};

            // The dress-code list in the list's place, shown for the dress code alone.
            auto& dressCode = Object::Instantiate(DressCode::DressCodeTemplates::List(), &listPlace);
            const Ref<Animations::BaseAnimationComponent> dressCodeList(
                dressCode.GetGameObject().AddComponent<Animations::DisableAnimationComponent>());
            // Runs over the entries made above, so it must come after them. DressCode ends up
            // showing the dress-code list and hiding the clothes list; DressUp gets the reverse;
            // the others hide both.
            for (auto& [type, items] : panel.modes2)
                (type == ViewType::DressCode ? items.show : items.hide).push_back(dressCodeList);
            ::Drapo::DressUp::Views::Clothes::SelectorListsTemplates::AddTo(listPlace, panel.modes2);
        }));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
