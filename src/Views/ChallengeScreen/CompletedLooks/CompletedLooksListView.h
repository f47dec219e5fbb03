#pragma once

#include "Api/Localization/ILocalization.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/CompletedLooks/CompletedLookCardPresenter.h"
#include "Presenters/ChallengeScreen/CompletedLooks/ICompletedLookCardView.h"
#include "Views/ChallengeScreen/CompletedLooks/CompleteLookCardView.h"

#include <memory>
#include <vector>

namespace Drapo::Challenges::Cards
{

// The home screen's short list of completed looks: the first four of the cards service's list
// (every one when `infinite`), as cards from the "default" pool under this object, with
// `seeAllButton` after the fourth, shown only when there are more than four. Every list replaces
// the cards (the old ones go back to the pool); a missing list changes nothing. The presenter is
// built when the view is injected and built anew at every language change, which refills the
// list. A tap on a card with results runs the results flow. Main thread only.
class CompletedLooksListView final : public ::Framework::Core::Views::BaseView, public ICompletedLookCardView
{
public:
    static constexpr int ShortCount = 4;

    bool infinite = false;
    Platform::Engine::Ref<Platform::Engine::GameObject> seeAllButton;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                   std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&CompletedLooksListView::Construct, ::Framework::Core::Views::BaseView>;

    Platform::Task<> OpenLookDialog(ResponsePtr record) override;
    void SpawnLooks(std::shared_ptr<const CompletedList> looks) override;
    void ShowProgress(float) override {}
    void HideProgress() override {}

    // The cards shown, in order.
    std::vector<CompleteLookCardView*> Cards() const;
    const std::shared_ptr<CompletedLookCardPresenter>& Presenter() const { return _presenter; }

protected:
    void OnDestroy() override;

private:
    struct ActiveCard
    {
        Platform::Engine::Ref<CompleteLookCardView> card;
        Platform::Rx::Disposable click;
    };

    void ReInitialize();
    void BuildPresenter();
    void EndPresenter();
    void Despawn();

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pool;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<CompletedLookCardPresenter> _presenter;
    std::vector<ActiveCard> _activeItems;
};

} // namespace Drapo::Challenges::Cards
