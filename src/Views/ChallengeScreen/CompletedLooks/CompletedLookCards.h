#pragma once

#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/CompletedLooks/CompletedLookCardPresenter.h"
#include "Presenters/ChallengeScreen/CompletedLooks/ICompletedLookCardView.h"
#include "Views/ChallengeScreen/CompletedLooks/CompleteLookCardView.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"
#include "Views/Loading/Loader.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::CompleteLookCards
{

// The full list's recycling list of completed-look cards.
class CompletedLookRecyclingListView final
    : public DressUp::Views::Clothes::BaseRecyclingListView<Challenges::Cards::CompleteLookCardView>
{
};

// The full list of completed looks: every look of the cards service's list in a recycling list,
// whose rows are bound as they come into view. Dragging past the list's end asks for the next page
// of older looks, once until the next non-empty list arrives (an empty or missing list changes
// nothing, and leaves the request standing). A presenter runs from each enabling to the next
// disabling; a disabling scrolls the list back to its top. Main thread only.
class CompletedLookCards final : public ::Framework::Core::Views::BaseView, public Challenges::Cards::ICompletedLookCardView
{
public:
    using Presenter = Challenges::Cards::CompletedLookCardPresenter;
    using Card = Challenges::Cards::CompleteLookCardView;

    Platform::Engine::Ref<CompletedLookRecyclingListView> listView;
    Platform::Engine::Ref<Loading::Loader> loader;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;

    void Construct(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor);
    using InjectMethod = Platform::DI::Method<&CompletedLookCards::Construct, ::Framework::Core::Views::BaseView>;

    Platform::Task<> OpenLookDialog(ResponsePtr record) override;
    void SpawnLooks(std::shared_ptr<const CompletedList> looks) override;
    // Spins the loader (at one turn a second whatever the speed given).
    void ShowProgress(float rotatingSpeed) override;
    void HideProgress() override;

    const std::shared_ptr<Presenter>& CurrentPresenter() const { return _presenter; }
    const std::shared_ptr<const CompletedList>& Data() const { return _data; }
    bool Fetching() const { return _fetching; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Bound
    {
        Platform::Engine::Ref<Card> card;
        Platform::Rx::Disposable click;
    };

    void PopulateItem(Card& card, int row);
    void OnScroll(Platform::Engine::Vector2 position);
    void EndPresenter();
    static Platform::Task<> RunSpawn(Platform::Engine::Ref<CompletedLookCards> self, std::shared_ptr<const CompletedList> looks);

    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Presenter> _presenter;
    std::shared_ptr<const CompletedList> _data;
    std::vector<Bound> _bound;
    bool _fetching = false;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::CompleteLookCards
