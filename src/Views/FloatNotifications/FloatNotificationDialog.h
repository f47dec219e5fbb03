#pragma once

// The progress cards' layer, one for the run on a canvas of its own above the dialogs
// (RootScene). It builds its presenter when it starts. Each model drops a pooled card under the
// cards on screen, at slot n: −(n × NotificationHeight) − DistanceBetweenNotifications, so −20,
// −246, −472, ...; when a card leaves, the ones below move up to close the stack. Disabled, it
// gives every card back at once. Main thread only.

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Presenters/FloatNotifications/FloatNotificationPresenter.h"
#include "Presenters/FloatNotifications/IFloatNotificationView.h"
#include "Views/FloatNotifications/FloatNotificationValueCloseView.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

class FloatNotificationDialog final : public ::Framework::Core::Views::BaseViewWithPresenter<
                                          Presenters::FloatNotifications::FloatNotificationPresenter,
                                          Presenters::FloatNotifications::IFloatNotificationView>,
                                      public Presenters::FloatNotifications::IFloatNotificationView
{
public:
    static constexpr float NotificationHeight = 226.0f;
    static constexpr float DistanceBetweenNotifications = 20.0f;

    Platform::Engine::Ref<Platform::Engine::RectTransform> containerHolder;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod =
        Platform::DI::Method<&FloatNotificationDialog::Construct, ::Framework::Core::Views::BaseView>;

    void ShowDialog(const ApplicationLayer::FloatNotifications::ProgressNotificationModel& model) override;

    static float SlotPosition(int slot)
    {
        return -(static_cast<float>(slot) * NotificationHeight) - DistanceBetweenNotifications;
    }
    // The cards on screen, top first.
    std::vector<FloatNotificationValueCloseView*> Cards() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shown
    {
        Platform::Engine::Ref<FloatNotificationValueCloseView> card;
        Platform::Disposable hideComplete;
    };

    void OnHideComplete(FloatNotificationBaseView& card);

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pool;
    std::vector<Shown> _floatNotification;
};

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
