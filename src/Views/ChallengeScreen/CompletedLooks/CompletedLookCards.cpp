#include "Views/ChallengeScreen/CompletedLooks/CompletedLookCards.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tasks/Waits.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLookResults.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::CompleteLookCards
{

using Platform::Engine::Ref;

void CompletedLookCards::Construct(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor)
{
    _commandExecutor = std::move(commandExecutor);
}

void CompletedLookCards::Awake()
{
    // Taken before the first enabling, whose list binds rows at the end of that frame. Both end
    // with the view (its handles): `this` is alive at every call.
    if (auto* scroll = scrollRect.Get())
        scroll->OnValueChanged().AddListener([this](Platform::Engine::Vector2 position) { OnScroll(position); }).AddTo(*this);
    if (auto* list = listView.Get())
        list->ItemCallback().AddListener([this](Card& card, int row) { PopulateItem(card, row); }).AddTo(*this);
}

void CompletedLookCards::OnEnable()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
    if (auto* list = listView.Get())
        list->ScrollTopOnRefresh(false);
    _presenter = PresenterBuilder->Build<Presenter, ICompletedLookCardView>(this);
    _presenter->OnStart();
}

void CompletedLookCards::OnDisable()
{
    if (auto* list = listView.Get())
        list->ScrollToRow(0);
    EndPresenter();
}

void CompletedLookCards::OnDestroy()
{
    EndPresenter();
    BaseView::OnDestroy();
}

void CompletedLookCards::EndPresenter()
{
    for (auto& bound : std::exchange(_bound, {}))
        bound.click.Dispose();
    if (auto presenter = std::exchange(_presenter, nullptr))
        presenter->End();
}

Platform::Task<> CompletedLookCards::OpenLookDialog(ResponsePtr record)
{
    return Challenges::Cards::OpenCompletedLookResults(_commandExecutor, std::move(record));
}

void CompletedLookCards::SpawnLooks(std::shared_ptr<const CompletedList> looks)
{
    if (!looks || looks->empty())
        return;
    // A record that is missing gets no row (a reused card would show another row's look there).
    if (std::ranges::find(*looks, nullptr) != looks->end())
    {
        auto present = std::make_shared<CompletedList>();
        for (const ResponsePtr& record : *looks)
            if (record)
                present->push_back(record);
        if (present->empty())
            return;
        looks = std::move(present);
    }
    RunSpawn(Ref<CompletedLookCards>(this), std::move(looks)).Forget();
}

Platform::Task<> CompletedLookCards::RunSpawn(Ref<CompletedLookCards> self, std::shared_ptr<const CompletedList> looks)
{
    // The list is reached only at the end of the frame: the first list arrives from the enabling
    // of this view, before the list on its child object has woken and found its rows' geometry.
    // A later list of the same frame wins (its wait resumes last).
    co_await Platform::WaitForEndOfFrame();
    if (!self)
        co_return;
    self->_data = looks;
    if (auto* list = self->listView.Get())
    {
        const int rows = static_cast<int>(looks->size());
        // A new row count rebinds every row already.
        if (list->RowCount() != rows)
            list->SetRowCount(rows);
        else
            list->Refresh();
    }
    self->_fetching = false;
}

void CompletedLookCards::PopulateItem(Card& card, int row)
{
    if (!_data || row < 0 || static_cast<std::size_t>(row) >= _data->size())
        return;
    card.GetGameObject().SetActive(true);
    card.Show((*_data)[static_cast<std::size_t>(row)]);
    // The presenter's tap is the card's one handler; the card holds the presenter weakly.
    std::weak_ptr<Presenter> presenter = _presenter;
    Platform::Rx::Disposable click = card.Click().Subscribe(
        [presenter](const ResponsePtr& record)
        {
            if (auto live = presenter.lock())
                live->CardClick(record);
        });
    for (auto& bound : _bound)
        if (bound.card.Get() == &card)
        {
            bound.click.Dispose();
            bound.click = std::move(click);
            return;
        }
    _bound.push_back({Ref<Card>(card), std::move(click)});
}

void CompletedLookCards::OnScroll(Platform::Engine::Vector2 position)
{
    if (position.y >= 0.0f || _fetching || !_presenter)
        return;
    _fetching = true;
    _presenter->FetchNew();
}

void CompletedLookCards::ShowProgress(float)
{
    if (auto* spinner = loader.Get())
        spinner->ShowProgress(1.0f);
}

void CompletedLookCards::HideProgress()
{
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::CompleteLookCards
