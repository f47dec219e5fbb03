#pragma once

#include "Api/Popups/INativePopup.h"
#include "Platform/DI/Injection.h"
#include "Platform/Sdk/NativePopup/NativePopupPlugin.h"

#include <vector>

namespace Framework::NativePopup
{

using Drapo::Api::Popups::NativeButton;

// The operating system's alerts and toasts through the native popup plugin. The buttons given
// are taken in reverse and handed the roles neutral, negative, positive in that order, positive
// again for any further one: three buttons make the first positive, the second negative, the
// third neutral; two make the first negative and the second neutral; one is neutral.
class NativePopupAndroid final : public Drapo::Api::Popups::INativePopup
{
public:
    using Interfaces = Platform::DI::Interfaces<Drapo::Api::Popups::INativePopup>;

    void ShowDialog(std::string title, std::string message, std::vector<NativeButton> nativeButton,
                    bool isCanceledOnTouchOutside) override;
    // The OK button positive, two untitled buttons (not drawn) negative and neutral, closable by a
    // tap outside.
    void ShowOkDialog(std::string title, std::string message, std::string ok) override;
    void ShowToast(std::string message, bool isLong) override;
    // One button, not closable by a tap outside or the back key: the task ends when it is pressed.
    Platform::Task<> ShowOkDialogAsync(std::string title, std::string message, std::string ok) override;

    // The buttons with the roles the plugin receives, in the order handed over.
    static std::vector<Platform::Sdk::NativePopup::AlertButton>
    StyledButtons(std::vector<NativeButton> buttons);
};

// Shows nothing; the awaitable form completes at once.
class NullNativePopup final : public Drapo::Api::Popups::INativePopup
{
public:
    using Interfaces = Platform::DI::Interfaces<Drapo::Api::Popups::INativePopup>;

    void ShowDialog(std::string, std::string, std::vector<NativeButton>, bool) override {}
    void ShowOkDialog(std::string, std::string, std::string) override {}
    void ShowToast(std::string, bool) override {}
    Platform::Task<> ShowOkDialogAsync(std::string, std::string, std::string) override
    {
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Framework::NativePopup
