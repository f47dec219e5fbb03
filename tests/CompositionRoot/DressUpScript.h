#pragma once

// The whole-game dress-up players: a player object that, once the boot has ended, takes its steps
// on the home screen, goes into a challenge's dress-up screen (OpenChallengeSteps) and then takes
// its script's steps in order, one try a frame; a step is done when it says so, and the next one
// is tried after the step's pause. After the last step the game quits (after the steps at home,
// for a player that opens no challenge). `Progress` names the step the player waits at, so a test
// that stops early says where. The steps keep what they saw in the test's own captures.
//
// `ModelProbe` reads the last drawn frame where the dress-up model's body shows one of its
// pixels, as the local server's probe sheet places its pictures over the body.

#include "Api/DressUp/IDressUpService.h"
#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "OpenChallengeSteps.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/UI/Button.h"
#include "ProbeSheet.h"
#include "Support/Net/TestDevServer.h"
#include "Views/DressUp/Bottom/BottomSelectorView.h"
#include "Views/DressUp/Clothes/SkinTone.h"
#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/ClothesList/ClothesView.h"
#include "WholeGameRun.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

namespace Support
{

struct DressUpStep
{
    std::string name;
    // One try; true once the step is done.
    std::function<bool(Platform::DI::DiContainer&)> act;
    double pauseSeconds = 0.5;
};

struct DressUpProgress
{
    std::string stage = "Boot";
    int profileId = 0;
    int challengeId = 0;
    bool done = false;
};

class DressUpScriptPlayer final : public Platform::Engine::Behaviour
{
public:
    std::vector<DressUpStep> script;
    std::shared_ptr<DressUpProgress> progress = std::make_shared<DressUpProgress>();
    // Quits as soon as the boot has ended (a first run that only makes the player).
    bool quitAfterBoot = false;
    // Steps taken on the home screen, in order, before the challenge is opened.
    std::vector<DressUpStep> atHome;
    // Without it the player quits after the steps at home.
    bool openChallenge = true;
    OpenChallengeSteps open;

protected:
    void Update() override
    {
        auto* container = Platform::Engine::Engine::Require().Scenes().RootContainer();
        if (container == nullptr)
            return;
        _bootEnd.Once(*this, *container, [this](const Platform::Unit&) { _bootEnded = true; });
        if (!_bootEnded)
            return;
        if (progress->profileId == 0)
            progress->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        if (quitAfterBoot)
        {
            progress->done = progress->profileId != 0;
            Platform::Engine::Application::Quit();
            return;
        }
        if (Now() < _waitUntil)
            return;
        if (_nextAtHome < atHome.size())
        {
            const DressUpStep& step = atHome[_nextAtHome];
            progress->stage = step.name;
            if (!step.act(*container))
                return;
            ++_nextAtHome;
            _waitUntil = Now() + step.pauseSeconds;
            return;
        }
        if (!openChallenge)
        {
            progress->done = true;
            Platform::Engine::Application::Quit();
            return;
        }
        if (!_inScreen)
        {
            progress->stage = "OpenTheChallenge";
            if (!open.Step(*container))
                return;
            _inScreen = true;
            progress->challengeId = open.TappedChallenge() ? open.TappedChallenge()->Id : 0;
            _waitUntil = Now() + 1.0;
            return;
        }
        if (_next >= script.size())
        {
            progress->done = true;
            Platform::Engine::Application::Quit();
            return;
        }
        const DressUpStep& step = script[_next];
        progress->stage = step.name;
        if (!step.act(*container))
            return;
        ++_next;
        _waitUntil = Now() + step.pauseSeconds;
    }

private:
    static double Now() { return Platform::Engine::Engine::Require().Driver().UnscaledTime().TotalSeconds(); }

    BootEndSubscription _bootEnd;
    bool _bootEnded = false;
    bool _inScreen = false;
    std::size_t _nextAtHome = 0;
    std::size_t _next = 0;
    double _waitUntil = -1.0;
};

struct DressUpRun
{
    WholeGameRun run;
    std::shared_ptr<DressUpProgress> progress;
};

// Runs the player on the client data folder `data` (which may hold an earlier run's player).
inline DressUpRun RunDressUp(InProcessDevServer& server, int frames, const std::filesystem::path& data,
                             const std::function<void(DressUpScriptPlayer&)>& setUp)
{
    DressUpRun result;
    result.run = RunWholeGameIn(server, frames, data, {},
                                [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                {
                                    auto& object = Platform::Engine::GameObject::Create("DressUpPlayer");
                                    Platform::Engine::Object::DontDestroyOnLoad(object);
                                    auto& player = object.AddComponent<DressUpScriptPlayer>();
                                    setUp(player);
                                    result.progress = player.progress;
                                });
    return result;
}

// A first boot that makes a new player on `data` and quits: the player's profile id (0 when the
// boot did not end).
inline int MakePlayer(InProcessDevServer& server, const std::filesystem::path& data)
{
    const auto made = RunDressUp(server, 3000, data, [](DressUpScriptPlayer& player) { player.quitAfterBoot = true; });
    return made.progress && made.progress->done ? made.progress->profileId : 0;
}

// A tap on a button: its click, as the event system raises it (nothing for a missing or
// inactive button).
inline bool Tap(Platform::Engine::Button* button)
{
    if (button == nullptr || !button->IsInteractable() || !button->GetGameObject().ActiveInHierarchy())
        return false;
    button->OnClick().Invoke();
    return true;
}

// The first component T under the dress-up scene's root ("DressUp"), inactive ones included.
template <typename T> T* InDressUp()
{
    auto* screen = Platform::Engine::GameObject::Find("DressUp");
    return screen != nullptr ? screen->GetComponentInChildren<T>(true) : nullptr;
}

inline bool Shown(const Platform::Engine::Component* component)
{
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// The card of `id` in a list; a list that holds it but shows no card of it is moved to its row.
template <typename TList> auto* CardIn(TList& list, int id)
{
    const auto found = list.ActiveItems().find(id);
    if (found != list.ActiveItems().end() && found->second)
        return found->second.Get();
    const auto& data = list.Data();
    for (std::size_t row = 0; data && row < data->size(); ++row)
        if ((*data)[row] && static_cast<int>((*data)[row]->Id) == id && list.theList)
            list.theList->SetVerticalNormalizedPosition(list.theList->GetRowScrollPosition(static_cast<int>(row), 0.0f));
    return static_cast<decltype(found->second.Get())>(nullptr);
}

// A tap on the first shown card of a shown list whose item `take` accepts: that item, or null.
template <typename TList, typename TTake> auto TapFirstCard(TList* list, TTake take)
{
    std::remove_cvref_t<decltype(list->ActiveItems().begin()->second->Model())> none;
    if (!Shown(list) || !list->Data())
        return none;
    for (const auto& [id, card] : list->ActiveItems())
        if (card && card->Model() && take(*card->Model()) && Tap(card->itemButton.Get()))
            return card->Model();
    return none;
}

// A tap on the dress-up bar's button of a category.
inline bool OpenCategory(int categoryId)
{
    auto* bar = InDressUp<Drapo::DressUp::Views::Bottom::BottomSelectorView>();
    if (bar == nullptr)
        return false;
    for (auto* button : bar->GetGameObject().GetComponentsInChildren<Drapo::DressUp::Views::Bottom::BottomSelectorItemView>())
        if (button->Target() && button->Target()->Id == categoryId)
            return Tap(button->button.Get());
    return false;
}

// A tap on a listed item of the category that the look does not wear (and that `take` accepts,
// when given); the item.
inline std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel>
WearFrom(Platform::DI::DiContainer& container, int categoryId,
         const std::function<bool(const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel&)>& take = {})
{
    auto& dressUp = *container.Resolve<Drapo::DressUpServices::IDressUpService>();
    return TapFirstCard(InDressUp<Drapo::DressUp::Views::Clothes::ClothesView>(),
                        [&](const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel& model)
                        { return model.CategoryId == categoryId && !dressUp.IsWearingNow(model) && (!take || take(model)); });
}

namespace ModelProbe
{

// The last frame's colour where the model's body shows its pixel (x, y), counted from the body
// picture's top-left corner; none before the model has a body or a frame was drawn.
inline std::optional<Platform::Engine::Color32> At(int x, int y)
{
    using namespace Platform::Engine;
    auto* skin = InDressUp<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::SkinTone>();
    auto* frame = FrameRenderer::Current();
    auto* camera = Camera::Main();
    if (skin == nullptr || !skin->girl || !skin->girl->Sprite() || frame == nullptr || camera == nullptr ||
        frame->FramePixels().empty())
        return std::nullopt;
    const Sprite& body = *skin->girl->Sprite();
    const Vector2 pivot = body.Pivot();
    const Vector3 local{(static_cast<float>(x) + 0.5f - pivot.x) / body.PixelsPerUnit(),
                        (body.Rect().height - static_cast<float>(y) - 0.5f - pivot.y) / body.PixelsPerUnit(), 0.0f};
    const Vector3 screen = camera->WorldToScreenPoint(skin->girl->GetGameObject().GetTransform().TransformPoint(local));
    const int column = static_cast<int>(std::floor(screen.x));
    const int row = frame->Height() - 1 - static_cast<int>(std::floor(screen.y));
    if (column < 0 || row < 0 || column >= frame->Width() || row >= frame->Height())
        return std::nullopt;
    const std::uint32_t word = frame->FramePixels()[static_cast<std::size_t>(row) * frame->Width() + column];
    return Color32{static_cast<std::uint8_t>(word & 0xff), static_cast<std::uint8_t>((word >> 8) & 0xff),
                   static_cast<std::uint8_t>((word >> 16) & 0xff), 255};
}

// Whether the frame shows `colour` (within a few steps a channel) at the centre of a box of body
// pixels.
inline bool Shows(const DevServer::ProbeSheet::Box& box, DevServer::ProbeSheet::Rgb colour)
{
    const auto seen = At(box.x + box.width / 2, box.y + box.height / 2);
    auto near = [](int a, int b) { return std::abs(a - b) <= 6; };
    return seen && near(seen->r, colour.r) && near(seen->g, colour.g) && near(seen->b, colour.b);
}

} // namespace ModelProbe

} // namespace Support
