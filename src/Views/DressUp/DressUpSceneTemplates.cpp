/*
 * Builds the dress-up scene's object tree in code under one root: a canvas with bars, panels and
 * named empty places, and beside it the model with the challenge background. Small helpers set the
 * anchors, so the bars follow the canvas's width, and the panel area takes the height left between
 * them. Ready-made templates then fill some of the places, which must exist by that time. The
 * content holder sits on the root and receives the canvas and the model last, once both are made.
 */
#include "Views/DressUp/DressUpSceneTemplates.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Views/ChallengeScreen/Timers/DeadlineTimerTemplates.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/Bottom/BottomBarTemplates.h"
#include "Views/DressUp/Clothes/ModelTemplates.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelTemplates.h"
#include "Views/DressUp/DressUpChallengeBGView.h"
#include "Views/DressUp/TopBar/TopBarTemplates.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingTemplates.h"

namespace Drapo::PresentationLayer::Views::DressUp
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

// Band fills both bars and also draws the thin line on top of the clothes list; Edge colours the
// line under the top bar and is passed to the deadline timer.
const Color Band{0.95f, 0.82f, 0.89f, 1.0f};
const Color Panel{0.99f, 0.97f, 0.98f, 1.0f};
const Color Edge{0.86f, 0.25f, 0.52f, 1.0f};

// A band across the canvas's width, anchored at the top (1) or the bottom (0).
RectTransform& Band_(const char* name, RectTransform& parent, float edge, float height, float from)
{
    RectTransform& rect = Child(name, parent);
    rect.SetAnchorMin({0.0f, edge});
    rect.SetAnchorMax({1.0f, edge});
    // Pivot and anchors share one edge, so the height grows inward from it: down from the top, up
    // from the bottom.
    rect.SetPivot({0.5f, edge});
    // The anchors already span the parent's width, so a width delta of zero means exactly that
    // width.
    rect.SetSizeDelta({0.0f, height});
    // `from` is a distance inward whichever edge is used. At the top it is negated: the deadline
    // band's TopBarHeight + 10 becomes a move down by that amount, leaving a gap of 10 under the
    // top bar.
    rect.SetAnchoredPosition({0.0f, edge > 0.5f ? -from : from});
    return rect;
}

// An empty place of a later panel, stretched over its parent.
RectTransform& EmptyPlace(const char* name, RectTransform& parent)
{
    return Stretch(Child(name, parent));
}

// The selected challenge's background ("BG" layer) behind every piece of the model, centred on
// the screen: the model's own shot takes the "Girl" layer alone, the share's both.
void AddChallengeBackground(GameObject& girl)
{
    GameObject& background = GameObject::Create("BG", &girl.GetTransform());
    background.SetLayer(LayerMask::NameToLayer("BG"));
    // Undoes the parent's offset: the model root sits at y = ModelHeight, so the background lands
    // at y = 0 of the scene root. The depth of 1 sets it apart from the model root's own plane.
    background.GetTransform().SetLocalPosition({0.0f, -DressUpSceneTemplates::ModelHeight, 1.0f});
    auto& renderer = background.AddComponent<SpriteRenderer>();
    renderer.SetSortingOrder(DressUpSceneTemplates::BackgroundSortingOrder);
    // The renderer has to be linked before the view's Start, which gives up loading when it finds
    // none.
    background.AddComponent<Views::DressUpChallengeBGView>().backGround = Ref<SpriteRenderer>(renderer);
}

} // namespace

TypedTemplate<DressUpSceneContentHolderView> DressUpSceneTemplates::Scene()
{
    return TypedTemplate<DressUpSceneContentHolderView>(Template(
        "DressUp",
        [](GameObject& root)
        {
            // On the root, not on the canvas or the model: it deactivates those two and must stay
            // enabled itself to hear the voting scene unload.
            auto& holder = root.AddComponent<DressUpSceneContentHolderView>();

            GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas", &root.GetTransform());
            canvasObject.AddComponent<Canvas>();
            RectTransform& canvas = Stretch(RectOf(canvasObject));

            RectTransform& topBar = Band_("TopBar", canvas, 1.0f, TopBarHeight, 0.0f);
            Fill(topBar, Band);
            // Anchored to the bottom of the top bar, so the 6-unit line lies inside the bar and
            // adds nothing to its height.
            Fill(Band_("Edge", topBar, 0.0f, 6.0f, 0.0f), Edge);
            const char* topPlaces[] = {"UndoRedoPlace", "DressCodePlace", "CurrencyBarPlace", "CheckerPlace"};
            for (int i = 0; i < 4; ++i)
            {
                // Four equal columns set by anchors alone: for i = 1, "DressCodePlace" runs from
                // 0.25 to 0.5 of the bar's width. The zero size delta keeps each one exactly on
                // its anchors.
                RectTransform& place = Child(topPlaces[i], topBar);
                place.SetAnchorMin({static_cast<float>(i) / 4.0f, 0.0f});
                place.SetAnchorMax({static_cast<float>(i + 1) / 4.0f, 1.0f});
                place.SetSizeDelta({0.0f, 0.0f});
            }

            // The end of the challenge's submissions, under the top bar in its last minutes.
            RectTransform& deadline = Band_("ChallengeTimer", canvas, 1.0f, 80.0f, TopBarHeight + 10.0f);
            Challenges::Timers::DeadlineTimerTemplates::AddDressUpTimer(deadline, Edge);

            RectTransform& panels = Stretch(Child("Panels", canvas));
            // Pulls the stretched area in by the height of each bar, so the panels begin above the
            // bottom bar and end below the top bar.
            panels.SetOffsetMin({0.0f, BottomBarHeight});
            panels.SetOffsetMax({0.0f, -TopBarHeight});
            // Anchored to the bottom of `panels`, not of the canvas, so the clothes list rests
            // directly on the bottom bar.
            RectTransform& list = Band_("ClothesPanelPlace", panels, 0.0f, ListPanelHeight, 0.0f);
            Fill(list, Panel);
            Fill(Band_("Edge", list, 1.0f, 4.0f, 0.0f), Band);
            Object::Instantiate(Views::ClothesPanel::ClothesPanelTemplates::Panel(), &list);
            EmptyPlace("WearingListPlace", panels);
            EmptyPlace("FiltersPlace", panels);
            // Kept in a variable because the top bar's Populate call further down needs this place
            // as well.
            RectTransform& hints = EmptyPlace("HintPlace", panels);

            RectTransform& bottomBar = Band_("BottomBar", canvas, 0.0f, BottomBarHeight, 0.0f);
            Fill(bottomBar, Band);
            Object::Instantiate(::Drapo::DressUp::Views::Bottom::BottomBarTemplates::Bar(), &EmptyPlace("CategoryBarPlace", bottomBar));

            GameObject& girl = GameObject::Create("Girl", &root.GetTransform());
            // The layer is set on this root object, while the background child gets "BG" for
            // itself, so a camera can take either one alone.
            girl.SetLayer(LayerMask::NameToLayer("Girl"));
            girl.GetTransform().SetLocalPosition({0.0f, ModelHeight, 0.0f});
            // Created under the offset root, so the model takes its height from the parent.
            Object::Instantiate(Views::Clothes::ModelTemplates::DressupGirl(), &girl.GetTransform());
            AddChallengeBackground(girl);

            // Has to follow the creation of the top bar's four places and of the hint place, since
            // it fills what it is handed.
            Views::TopBar::TopBarTemplates::Populate(topBar, hints);

            ::Drapo::PresentationLayer::Views::Tutorial::Microonboarding::MicroonboardingTemplates::AddTo(root);

            // Linked at the end because the model is made after the canvas. With either link
            // missing, the holder would leave that part visible during voting.
            holder.canvas = Ref<GameObject>(canvasObject);
            holder.girl = Ref<GameObject>(girl);
        }));
}

} // namespace Drapo::PresentationLayer::Views::DressUp
