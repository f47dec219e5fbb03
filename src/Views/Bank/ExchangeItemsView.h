#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Presenters/Bank/ExchangePresenter.h"
#include "Presenters/Bank/IExchangeView.h"
#include "Views/Bank/ExchangeItem.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Bank
{

// The bank's exchange section: a heading over one pooled item per pack, in the server's order,
// each tap going to the presenter. The presenter is built when the view first starts; each
// enabling shows the current list again, each disabling gives the items back to the pool. The
// heading shows only over at least one pack. A pack the wallet cannot pay opens the out-of-cash
// notice. Main thread only.
class ExchangeItemsView : public ::Framework::Core::Views::BaseView, public Presenters::Bank::IExchangeView
{
public:
    static constexpr const char* LogTag = "ExchangeItemsView";

    Platform::Engine::Ref<Platform::Engine::Transform> itemsParent;
    Platform::Engine::Ref<Platform::Engine::GameObject> heading;
    // The items' vertical spacing under `itemsParent`, from its top; 0 leaves the placing to the
    // template.
    float itemSpacing = 0.0f;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&ExchangeItemsView::Construct, ::Framework::Core::Views::BaseView>;

    void Show(Api::Bank::ExchangePackList items) override;
    void ShowOutOfMoneyDialog() override;

    Presenters::Bank::ExchangePresenter* Presenter() const { return _presenter.get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReleaseItems();

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Presenters::Bank::ExchangePresenter> _presenter;
};

} // namespace Drapo::PresentationLayer::Views::Bank
