#pragma once

#include "Framework/InGamePopup/BasePopupView.h"
#include "Framework/InGamePopup/PopupDTOs.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"

#include <string>

namespace Framework::InGamePopup
{

class IAlertView
{
public:
    virtual ~IAlertView() = default;
    // The OK button's taps (its listeners, with the handle that removes them).
    virtual Platform::Engine::UIEvent<>& OkClick() = 0;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetMessage(const std::string& text) = 0;
    virtual void SetButtonTitle(const std::string& text) = 0;
};

// An alert: title, message and one button, which closes it. The texts are written as given.
class AlertView : public BasePopupViewWith<AlertPopupDTO>, public IAlertView
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> message;
    Platform::Engine::Ref<Platform::Engine::Label> buttonTitle;
    Platform::Engine::Ref<Platform::Engine::Button> okButton;

    Platform::Engine::UIEvent<>& OkClick() override;
    void SetTitle(const std::string& text) override;
    void SetMessage(const std::string& text) override;
    void SetButtonTitle(const std::string& text) override;

protected:
    void OnProcessData(const AlertPopupDTO& data) override;
    void OnDestroy() override;

private:
    Platform::Rx::Disposable _okClose;
};

} // namespace Framework::InGamePopup
