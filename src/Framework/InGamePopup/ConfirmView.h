#pragma once

#include "Framework/InGamePopup/BasePopupView.h"
#include "Framework/InGamePopup/PopupDTOs.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"

#include <string>

namespace Framework::InGamePopup
{

class IConfirmView
{
public:
    virtual ~IConfirmView() = default;
    virtual Platform::Engine::UIEvent<>& AcceptClick() = 0;
    virtual Platform::Engine::UIEvent<>& CancelClick() = 0;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetMessage(const std::string& text) = 0;
    virtual void SetAcceptTitle(const std::string& text) = 0;
    virtual void SetCancelTitle(const std::string& text) = 0;
};

// A confirmation: title, message, accept and cancel. A tap on either button first starts the
// closing (the out transition is under way), then runs that button's callback when it has one.
// The texts are written as given.
class ConfirmView : public BasePopupViewWith<ConfirmPopupDTO>, public IConfirmView
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> message;
    Platform::Engine::Ref<Platform::Engine::Label> acceptTitle;
    Platform::Engine::Ref<Platform::Engine::Label> cancelTitle;
    Platform::Engine::Ref<Platform::Engine::Button> acceptButton;
    Platform::Engine::Ref<Platform::Engine::Button> cancelButton;

    Platform::Engine::UIEvent<>& AcceptClick() override;
    Platform::Engine::UIEvent<>& CancelClick() override;
    void SetTitle(const std::string& text) override;
    void SetMessage(const std::string& text) override;
    void SetAcceptTitle(const std::string& text) override;
    void SetCancelTitle(const std::string& text) override;

protected:
    void OnProcessData(const ConfirmPopupDTO& data) override;
};

} // namespace Framework::InGamePopup
