#pragma once

#include "Api/Popups/PopupBlockerModel.h"
#include "Api/Popups/PopupCallback.h"
#include "Api/Popups/PopupModel.h"
#include "Platform/Core/Disposable.h"

#include <functional>
#include <memory>

namespace Drapo::Api::Popups
{

// The popup hub's side for the one popup layer that shows its requests: each show request of
// `IPopupService` calls the listener of its kind with the model and hands the raiser the callback
// that the listener answers (the last listener's, when there are several); `OnReset` is raised by
// `IPopupService::Reset`. A listener's failure reaches the raiser unchanged. Main thread only.
class IPopupServiceCallbacks
{
public:
    using FloatListener = std::function<std::shared_ptr<PopupCallback>(std::shared_ptr<PopupModel>)>;
    using BlockerListener = std::function<std::shared_ptr<PopupCallback>(std::shared_ptr<PopupBlockerModel>)>;
    using ResetListener = std::function<void()>;

    virtual ~IPopupServiceCallbacks() = default;

    [[nodiscard]] virtual Platform::Disposable ShowFloatNotification(FloatListener listener) = 0;
    [[nodiscard]] virtual Platform::Disposable ShowBlockerNotification(BlockerListener listener) = 0;
    [[nodiscard]] virtual Platform::Disposable ShowGameProcessingNotification(BlockerListener listener) = 0;
    [[nodiscard]] virtual Platform::Disposable ShowChallengeOverNotification(BlockerListener listener) = 0;
    [[nodiscard]] virtual Platform::Disposable OnReset(ResetListener listener) = 0;
};

} // namespace Drapo::Api::Popups
