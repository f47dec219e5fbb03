#pragma once

// The popup hub: raisers call `IPopupService`, the popup layer listens through
// `IPopupServiceCallbacks`. A show request calls the listener of its kind with a model of its own
// (the raiser's copy), which the layer keeps until the popup leaves, and hands the raiser the
// callback the listener answers; with no listener nothing is shown and the answer is null. The
// hub holds no state beyond its listeners and the settings. Main thread only; no locks.

#include "Api/Popups/IPopupService.h"
#include "Api/Popups/IPopupServiceCallbacks.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Popup
{

class PopupService final : public Api::Popups::IPopupService, public Api::Popups::IPopupServiceCallbacks
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Popups::PopupSettings>>;
    using Interfaces =
        Platform::DI::Interfaces<Api::Popups::IPopupService, Api::Popups::IPopupServiceCallbacks>;

    explicit PopupService(std::shared_ptr<Api::Popups::PopupSettings> settings);

    std::shared_ptr<const Api::Popups::PopupSettings> Settings() const override { return _settings; }
    std::shared_ptr<Api::Popups::PopupCallback> Show(Api::Popups::PopupModel model) override;
    std::shared_ptr<Api::Popups::PopupCallback> Show(Api::Popups::PopupBlockerModel model) override;
    std::shared_ptr<Api::Popups::PopupCallback>
    ShowGameProcessing(Api::Popups::PopupBlockerModel model) override;
    std::shared_ptr<Api::Popups::PopupCallback>
    ShowChallengeOver(Api::Popups::PopupBlockerModel model) override;
    void Reset() override;

    Platform::Disposable ShowFloatNotification(FloatListener listener) override;
    Platform::Disposable ShowBlockerNotification(BlockerListener listener) override;
    Platform::Disposable ShowGameProcessingNotification(BlockerListener listener) override;
    Platform::Disposable ShowChallengeOverNotification(BlockerListener listener) override;
    Platform::Disposable OnReset(ResetListener listener) override;

private:
    template <typename TListener>
    using Event = Platform::ListenerList<TListener, Platform::ListenerPolicy::StopAtThrow>;

    std::shared_ptr<Api::Popups::PopupSettings> _settings;
    Event<FloatListener> _showFloatNotification;
    Event<BlockerListener> _showBlockerNotification;
    Event<BlockerListener> _showGameProcessingNotification;
    Event<BlockerListener> _showChallengeOverNotification;
    Event<ResetListener> _onReset;
};

} // namespace Drapo::ApplicationLayer::Popup
