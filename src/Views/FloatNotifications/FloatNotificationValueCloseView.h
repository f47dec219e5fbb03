#pragma once

#include "Api/Levels/ILevelUpService.h"
#include "Api/Progress/ProgressNotificationModel.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/FloatNotifications/FloatNotificationBaseView.h"
#include "Views/FloatNotifications/UserProgressStyles.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

// A progress card: the level being approached, a bar over `background` whose `fill` and
// highlight (`fillOverlay`) move from an update's `From` to its `To` while the text counts along
// ("{0:N0} / {1:N0}"), and a glow when the bar is full (the closet card then asks for the
// level-up). Its show sequence: in from above to its place while fading in, the fill, then (for a
// second update) out, the second fill, in; then off by itself. The bar always shows at least
// `OverlayOffset` units of fill; a bar whose range is empty or reversed shows full. A failure of
// the sequence is logged. Main thread only.
class FloatNotificationValueCloseView final : public FloatNotificationBaseView
{
public:
    static constexpr float OverlayOffset = 48.0f;
    static constexpr float OverlayOpacity = 0.85f;
    static constexpr const char* ProgressFormat = "{0:N0} / {1:N0}";
    static constexpr const char* ShowFailedMessage = "Float notification close view show failed";

    Platform::Engine::Ref<Platform::Engine::Label> userLevel;
    Platform::Engine::Ref<Platform::Engine::RectTransform> background;
    Platform::Engine::Ref<Platform::Engine::Image> fill;
    Platform::Engine::Ref<Platform::Engine::Image> fillOverlay;
    Platform::Engine::Ref<Platform::Engine::Image> levelGlow;
    Platform::Engine::Ref<Platform::Engine::Label> experience;
    UserProgressStyles styles;
    std::vector<Platform::Engine::Ref<Platform::Engine::Graphic>> coloredElements;
    Platform::Engine::Ref<Platform::Engine::Image> icon;

    // When the card is made.
    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                   std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUpService,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&FloatNotificationValueCloseView::Construct>;

    // Starts the show sequence of `model` with the card's place at `y` (not awaited).
    void ShowNotification(const ApplicationLayer::FloatNotifications::ProgressNotificationModel& model,
                          float y);

    const ApplicationLayer::FloatNotifications::ProgressNotificationModel& Model() const { return _model; }
    const ApplicationLayer::FloatNotifications::LevelUpdateModel& CurrentUpdate() const
    {
        return _currentUpdate;
    }

    // Where the bar is empty for an update, between 0 and 1 past its ends: (v − start) / (end −
    // start), 1 for an empty or reversed range.
    static double Progress(const ApplicationLayer::FloatNotifications::LevelUpdateModel& update,
                           double value);

protected:
    void ReturnToPool() override;

private:
    static Platform::Task<>
    ShowSequence(Platform::Engine::Ref<FloatNotificationValueCloseView> self, std::uint64_t showing,
                 ApplicationLayer::FloatNotifications::ProgressNotificationModel model, float y);
    static Platform::Task<> RunSequence(Platform::Engine::Ref<FloatNotificationValueCloseView> self,
                                        std::uint64_t showing,
                                        ApplicationLayer::FloatNotifications::ProgressNotificationModel model,
                                        float y);

    void ApplyStyle(ApplicationLayer::FloatNotifications::ProgressStyle style);
    void ApplyUpdate(const ApplicationLayer::FloatNotifications::LevelUpdateModel& update);
    void SetProgressText(double value);
    void SetFill(double value);
    void SetRightOverlayEdge(double value);
    void SetLeftOverlayEdge(double value);
    float BarWidth() const;
    // The right edges' inset from the full bar for a value.
    float RightInset(double value) const;
    void SetGlowOn(bool on);

    Platform::Engine::Tween Fade(float alpha);
    Platform::Engine::Sequence ProgressAnimation();

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _gameObjectsPool;
    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> _levelUpService;
    std::shared_ptr<Platform::ILogger> _logger;
    ApplicationLayer::FloatNotifications::LevelUpdateModel _currentUpdate;
    ApplicationLayer::FloatNotifications::ProgressNotificationModel _model;
};

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
