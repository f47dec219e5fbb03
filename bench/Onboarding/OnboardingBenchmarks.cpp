// What the dress-up screen's guiding overlays cost a frame: the whole dress-up scene (top bar,
// the dressed model, the dress-code list in the clothes panel's place, the bottom bar) drawn
// headless at 450 x 974 through the whole engine frame on a virtual clock of 16 ms frames, after
// a warm-up, over the view tests' services of the screen:
//   - BM_DressUpFrameWithOverlays/0: no guided step active, so no overlay shows;
//   - BM_DressUpFrameWithOverlays/3: three overlays showing their hints at once (around the
//     dress code's first line, the dress-code total and the bottom bar's hair category), each
//     copying its target's rectangles into its hole, mask and frame every frame.
// CPU per frame (median and 95th percentile as counters) and allocations per frame after the
// warm-up (`allocs/frame`). /3 reads as a ratio to /0 and to bench/Engine's BM_DrawnFrame, linked
// into this binary:
//
//   build/release/bench/Onboarding/bench_onboarding --benchmark_filter='DressUpFrameWithOverlays|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "FrameSpread.h"
#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "DressUp/Cards/CardTestSupport.h"
#include "DressUp/Clothes/ModelWardrobe.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "DressUp/DeadlineTimerServices.h"
#include "DressUp/TopBar/TopBarServices.h"
#include "Api/DressUp/SkinToneContainer.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/Look.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Fakes/Cache/FakeClothesMetadata.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/Tutorial/FakeMicroonboardingConditions.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Views/DressUp/Clothes/ModelTemplates.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"
#include "Views/DressUp/DressUpScene.h"
#include "Views/Tutorial/Microonboarding/Microonboarding.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::PresentationLayer::Views::DressUp::DressUpScene;
using Drapo::PresentationLayer::Views::Tutorial::Microonboarding::Microonboarding;
using Drapo::PresentationLayer::Views::Tutorial::Microonboarding::MicroonboardingState;
using Guided = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;
using Status = Drapo::ApplicationLayer::Tutorial::IMicroonboardingConditions::StepsStatus;

// Virtual milliseconds that each step advances the engine, whatever the step cost in real time.
// The frame counts below convert with it: the 120 warm-up frames make 120 x 16 = 1920 ms of
// animation time.
constexpr int FrameMs = 16;
using ModelTests::Wardrobe::ColourOf;
using ModelTests::Wardrobe::Formats;
using ModelTests::Wardrobe::OffsetsOf;
using ModelTests::Wardrobe::HairId;
using ModelTests::Wardrobe::MakeUpId;

// Drops whatever it is handed. The logger built on it is bound in the container and given to the
// image loader, so messages from either route write no output while frames are timed.
class QuietHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view, std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

// The first object named `name` under `root` (depth first), or null.
Transform* Find(Transform& root, std::string_view name)
{
    // A child is tested before its own subtree, and that subtree before the next sibling, so with
    // duplicate names the earliest branch wins. The root's own name is not tested.
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
    {
        Transform& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name)
            return &child;
        if (auto* found = Find(child, name))
            return found;
    }
    return nullptr;
}

// The dress-up scene of a new player's tutorial wearing two skirts, the dress code "Garden party"
// (two skirts, a hat, a flower sticker) shown in the clothes panel's place. The overlays' steps
// come from the benchmark (a fake of the conditions), not from the look.
class World
{
public:
    // The body runs after the in-class initialisers, so the engine, the container and the fakes
    // exist already; `renderer` and `pools` are still null and are made here. The order is
    // bindings first, then the fakes' data, then the scene load, so that the scene starts with its
    // services and data in place.
    World()
    {
        Platform::MainThread::Bind();
        renderer = std::make_unique<FrameRenderer>(*engine);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        auto& cameraObject = GameObject::Create("MainCamera");
        cameraObject.SetTag(Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Camera>();

        container.Bind<Platform::ILogger>().FromInstance(quiet);
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::ApplicationLayer::Cache::IClothesMetadataService>().FromInstance(metadata);
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer>().FromInstance(skins);
        // Made by hand because it needs an instantiator over this very container. The templates
        // are bound to it below, before the scene that draws from the pool is loaded.
        pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::ModelTemplates;
        pools->Bind(ModelTemplates::Mask());
        pools->Bind(ModelTemplates::CategoryItem());
        pools->Bind(ModelTemplates::StickerItem());
        pools->Bind(ModelTemplates::TattooItem());
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Views::DressCode::DressCodeTemplates::Item());
        cards.Bind(container, dressUp, false);
        BindPanel();
        topBar.Bind(container);
        deadline.BindInto(container);

        // Process-wide URL formats. They have to be set before Wardrobe() runs, since it builds
        // each skirt's picture URL through UrlPathUtils; the destructor resets them.
        UrlPathUtils::SetImageUrls(Formats());
        metadata->metadata = ModelTests::Wardrobe::Metadata();
        skins->SkinDictionary = Drapo::CompositionRoot::SkinToneContainerInstaller::GeneratedBodies()->SkinDictionary;
        // A fixed moment in the fake time service, so what is derived from it does not change with
        // the day the benchmark is run.
        cards.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        Wardrobe();
        GardenParty();
        panel.tutorial->available = true;
        panel.tutorial->everyStepCompleted = false;
        panel.tutorial->step = Guided::TutorialChallengeSelect;

        // The scene manager is given the container's address, not a share in it, so the destructor
        // has to take it back before the container goes.
        engine->Scenes().SetRootContainer(&container);
        engine->Scenes().RegisterScene(DressUpScene::SceneName, DressUpScene::Setup());
        auto loading = engine->Scenes().LoadSceneAsync(DressUpScene::SceneName);
        // Steps the engine until the load completes. The outcome is not inspected here: a load
        // that leaves no "DressUp" object leaves `overlays` empty, which the benchmark then
        // reports as an error.
        engine->RunUntil([&] { return loading.IsCompleted(); }, 10, FrameMs);
        Frames(10);
        // The panel is switched once the scene has run for 10 frames (160 ms of virtual time). The
        // 40 frames that follow (640 ms) let the dress code take the panel's place before the
        // overlays are looked up.
        panel.view->ChangeViewType(Drapo::ApplicationLayer::UserServices::ViewType::DressCode);
        Frames(40);
        // Collects up to five overlays by object name. A name that is not found, or an object
        // without the component, is passed over silently, so renaming an overlay in the scene
        // shortens the list instead of failing here.
        if (GameObject* root = GameObject::Find("DressUp"))
            for (const char* name : {"DressCodeOverlay", "BackOverlay", "HairOverlay", "ItemOverlay", "ShoesOverlay"})
                if (Transform* found = Find(root->GetTransform(), name))
                    if (auto* overlay = found->GetGameObject().GetComponent<Microonboarding>())
                        overlays.push_back(overlay);
    }
    // Teardown is spelled out because member order alone would be wrong: the container and the
    // services are declared after the engine, so they would be destroyed before it while the scene
    // still used them.
    ~World()
    {
        // The scene may not be there if its load did not finish, hence the check. Unloading takes
        // engine steps, so it has to happen while the engine and the container are both alive.
        if (engine->Scenes().IsLoaded(DressUpScene::SceneName))
        {
            auto unloaded = engine->Scenes().UnloadSceneAsync(DressUpScene::SceneName);
            engine->RunUntil([&] { return unloaded.IsCompleted(); }, 10, FrameMs);
        }
        engine->Scenes().SetRootContainer(nullptr);
        cards.End();
        // Tweens are kept outside this object, so those still running are dropped here, before the
        // engine goes and before another World is built in the same process.
        Tweens::Clear();
        // The renderer was constructed on a reference to the engine, so it goes first.
        renderer.reset();
        engine.reset();
        // This and the image loader's pool are static state that would otherwise carry over into
        // the next World.
        UrlPathUtils::Reset();
        Drapo::ApplicationLayer::ImageLoader::ResetPool();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step() { engine->Step(FrameMs); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Step();
    }
    // Every guided step off but the given ones, as the conditions report after a check.
    void Guide(std::initializer_list<Guided> active)
    {
        // All six steps get an explicit true or false, so Guide({}) reports six steps off and not
        // an empty status. A step passed in `active` but absent from this list would be ignored
        // without notice.
        Status status;
        for (Guided step : {Guided::TutorialDressCodeSelect, Guided::TutorialDressCodeItemSelect, Guided::TutorialDressCodeBackSelect,
                            Guided::TutorialHairCategorySelect, Guided::TutorialShoesCategorySelect, Guided::DressCodeReminder})
            status[step] = std::find(active.begin(), active.end(), step) != active.end();
        // Stored before it is raised, so a handler that reads the fake's status while being
        // notified finds the same values it was handed.
        conditions->status = status;
        conditions->Raise(status);
    }
    // An overlay counts when it is in its hint state and its body is active all the way up the
    // hierarchy; state alone is not enough, as an inactive parent would keep the hint off the
    // screen.
    int Showing() const
    {
        int count = 0;
        for (const Microonboarding* overlay : overlays)
            {
            const GameObject* body = overlay->body.Get();
            // The conditional binds looser than `&&`, so the whole chain is its condition and each
            // overlay adds 1 or 0. The null test has to stay ahead of the call on `body`.
            count += overlay->CurrentState() == MicroonboardingState::Hint && body != nullptr && body->ActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }

    // Borrowed pointers: the components belong to the loaded scene and are gone once the
    // destructor unloads it.
    std::vector<Microonboarding*> overlays;

private:
    // The panel's services, the fake conditions in place of the real ones.
    void BindPanel()
    {
        // The panel's services are bound as shared instances and stay reachable through `panel`,
        // which is how the constructor sets the tutorial's step and switches the view after
        // binding.
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(panel.view);
        container.Bind<Drapo::DressUpServices::IItems>().FromInstance(panel.items);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService>().FromInstance(panel.filters);
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(panel.clothes);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(panel.tutorial);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(panel.texts);
        container.Bind<Drapo::ApplicationLayer::Routing::ISubmitRouter>().FromInstance(panel.submit);
        container.Bind<Drapo::ApplicationLayer::Routing::ICheckoutRouter>().FromInstance(panel.checkoutRouter);
        container.Bind<Drapo::ApplicationLayer::Checkout::ICheckoutService>().FromInstance(panel.checkout);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(panel.tutorialEvents);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserTattoosService>().FromInstance(panel.userTattoos);
        // The one binding here that comes from World itself and not from `panel`: Guide() raises
        // its status on this same object.
        container.Bind<Drapo::ApplicationLayer::Tutorial::IMicroonboardingConditions>().FromInstance(conditions);
        container.Bind<Drapo::Api::Analytics::ITutorialProgressEventTracker>().FromInstance(panel.tutorialProgress);
        panel.BindPartners(container);
        panel.BindLists(container);
    }
    // The base make-up, hair and skin tone, and two skirts on the model.
    void Wardrobe()
    {
        // Has to come first: the make-up and hair looked up by id at the end of this method are
        // expected in the catalogue by then.
        ModelTests::Wardrobe::PutBase(*catalogue, *pictures);

        std::vector<Network::Data::Look::ClothesPtr> worn;
        // Each tuple is item id, subcategory id and front layer. Integer division gives the
        // category: 31 / 10 and 32 / 10 are both 3, so the two skirts share a category but not a
        // subcategory.
        for (const auto& [id, sub, front] : {std::tuple{1101, 31, 30}, std::tuple{1102, 32, 34}})
        {
            SubCategoryModel subCategory;
            subCategory.Id = sub;
            subCategory.CategoryId = sub / 10;
            subCategory.Name = "Sub " + std::to_string(sub);
            DressupPositioning& positioning = subCategory.Positioning.Edit();
            positioning.FrontLayerIndex = front;
            // The other layers follow from the front one: front 30 gives back 20 and middle 29,
            // front 34 gives back 24 and middle 33, so the two skirts share no layer.
            positioning.BackLayerIndex = front - 10;
            positioning.MidLayerIndex = front - 1;
            positioning.Position = Coordinates2D(sub, -sub);
            DressUpFakes::FakeCatalogue::Put(catalogue->subCategories, subCategory);

            ShortClothesModel item;
            item.Id = id;
            item.Name = std::string("Skirt");
            item.Flags = DressupFlags::HasFullFrontImage;
            // The flag, the offsets and the stored picture all name the full front image alone.
            // They have to agree: a further image type would need its offsets and its picture
            // added as well.
            item.SubCategoryId = sub;
            item.CategoryId = sub / 10;
            item.Version = 1;
            item.Price = 100;
            item.Currency = Drapo::Shared::Models::Balance::Currency::Coin;
            item.Offsets = OffsetsOf({DressupImageType::FullFront});
            const std::string url = UrlPathUtils::ClothesImageUrl(id, DressupImageType::FullFront);
            // A 4 x 4 picture whose colour is computed from its URL, stored under the URL that
            // UrlPathUtils builds for this item.
            pictures->Add(url, 4, 4, ColourOf(url));
            DressUpFakes::FakeCatalogue::Put(catalogue->clothes, item);
            // Read back from the catalogue, so the look wears the catalogue's entry and not a
            // separate copy. The dereference relies on the Put just above.
            worn.push_back(*catalogue->clothes->TryGetValue(id));
        }
        auto look = std::make_shared<Network::Data::Look>(worn);
        look->SetMakeUp(catalogue->GetMakeUpById(MakeUpId));
        look->SetHair(catalogue->GetHairById(HairId));
        look->SetSkinTone(std::make_shared<const SkinToneResponse>(SkinToneResponse{SkinTone::Fair, "Clair", 1, SkinToneType::Light}));
        // Handed to the service last, once the clothes, make-up, hair and skin tone are all set.
        dressUp->look = look;
    }
    // Two skirts, a hat and a flower sticker asked for; the look has the skirts.
    void GardenParty()
    {
        using Requirement = DressUpTests::TopBarServices::Requirement;
        const auto condition = [](int id, const char* text, int count)
        {
            Requirement made;
            made.RequirementId = id;
            made.Text = std::string(text);
            made.ExpectedCount = count;
            return made;
        };
        auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
        challenge->Id = 12;
        challenge->Name = std::string("Garden party");
        challenge->Requirements = std::vector<Requirement>{condition(1, "Two skirts", 2), condition(2, "A hat", 1),
                                                           condition(3, "A flower sticker", 1)};
        deadline.selected->SetSelectedChallenge(challenge);
        // The fake computes nothing from the look, so conditions, counters and ready count are
        // written by hand and must be changed together with the requirements above.
        topBar.dressCode->conditions = *challenge->Requirements;
        // Each entry is the count reached, the count asked for and the text. The ready count of 2
        // equals the sum 2 + 0 + 0, not the number of finished lines, which is 1.
        topBar.dressCode->counters = {{2, 2, "Two skirts"}, {0, 1, "A hat"}, {0, 1, "A flower sticker"}};
        topBar.dressCode->readyCount = 2;
        topBar.glam->requirement = 300;
        topBar.glam->progress = 0.4f;
        topBar.glam->fulfilled = false;
        panel.texts->sheet["En"]["UI/DresscodeProgress"] = "{0}/{1}";
    }

    std::shared_ptr<Platform::ILogger> quiet = std::make_shared<Platform::Logger>(std::make_shared<QuietHandler>());
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Takes the picture store and the logger, so both must stay declared above it. The same
    // dependence puts `clock` ahead of `engine`.
    Support::ScopedImageLoaderServices loaderServices{pictures, quiet};
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{clock, ""});
    std::unique_ptr<FrameRenderer> renderer;
    Platform::DI::DiContainer container;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Support::Fakes::FakeClothesMetadata> metadata = std::make_shared<Support::Fakes::FakeClothesMetadata>();
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer> skins =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer>();
    std::shared_ptr<Support::Fakes::FakeMicroonboardingConditions> conditions =
        std::make_shared<Support::Fakes::FakeMicroonboardingConditions>();
    // Null until the constructor has filled in the container it instantiates from.
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
    CardTests::CardServices cards;
    PanelTests::PanelServices panel;
    DressUpTests::TopBarServices topBar;
    DressUpTests::DeadlineTimerServices deadline;
};

// The argument both picks the case and is the exact number of overlays that must be showing,
// checked before and after the measured loop. The scene is built inside the function but outside
// the loop, so its cost stays out of the frame times.
void BM_DressUpFrameWithOverlays(benchmark::State& state)
{
    const int shown = static_cast<int>(state.range(0));
    state.SetLabel(shown == 0 ? "no overlay" : "three overlays in their hints");
    World world;
    if (world.overlays.size() < 3)
        return state.SkipWithError("the dress-up screen has no overlays");
    // Each of the three steps is meant to bring up one overlay. Any non-zero argument takes this
    // second branch, so an argument of 2 would still guide three steps and be rejected by the
    // check after the warm-up.
    if (shown == 0)
        world.Guide({});
    else
        world.Guide({Guided::DressCodeReminder, Guided::TutorialDressCodeBackSelect, Guided::TutorialHairCategorySelect});
    // Warm-up: the hints' fades in played, their tweens made.
    world.Frames(120);
    if (world.Showing() != shown)
        return state.SkipWithError(("overlays showing: " + std::to_string(world.Showing())).c_str());
    std::vector<double> seconds;
    // Reserved before the allocation count is read, so that storing samples adds nothing to the
    // allocations per frame.
    seconds.reserve(1 << 16);
    std::int64_t frames = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        // Samples stop when the reserved room is full, because growing the vector would allocate
        // inside the measured loop. With room for 65536, frame 65537 still runs and counts as a
        // frame, but its time is not kept.
        if (seconds.size() < seconds.capacity())
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    // Read before ReportSpread, whose own work is thereby left out. The lower bound of 1 avoids a
    // division by zero when no frame ran.
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    ReportSpread(state, seconds);
    // A hint that closed or opened during the loop would blend two different scenes into one
    // figure, so such a run is marked as an error.
    if (world.Showing() != shown)
        state.SkipWithError("the overlays changed while measured");
}
BENCHMARK(BM_DressUpFrameWithOverlays)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(0)->Arg(3);

} // namespace
