/*
 * Turns popup requests into calls of the native plugin, with both dialog shortcuts going through
 * ShowDialog and so through the role assignment in StyledButtons. A button's role follows from its
 * place in the list, so the number of buttons passed matters as much as their order.
 */
#include "Framework/NativePopup/NativePopupAndroid.h"

#include "Platform/Tasks/TaskCompletionSource.h"

#include <algorithm>

namespace Framework::NativePopup
{

using Platform::Sdk::NativePopup::AlertButton;
using Platform::Sdk::NativePopup::AlertButtonRole;
using Platform::Sdk::NativePopup::NativePopupPlugin;

std::vector<AlertButton> NativePopupAndroid::StyledButtons(std::vector<NativeButton> buttons)
{
    static constexpr AlertButtonRole Roles[] = {AlertButtonRole::Neutral, AlertButtonRole::Negative,
                                                AlertButtonRole::Positive};
    std::reverse(buttons.begin(), buttons.end());
    std::vector<AlertButton> styled;
    styled.reserve(buttons.size());
    // The index is clamped to the last role. Four buttons A, B, C, D are reversed to D, C, B, A
    // with indices 0, 1, 2, 2: D is neutral, C negative, B and A positive.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        styled.push_back({std::move(buttons[i].Title), Roles[std::min<std::size_t>(i, 2)],
                          std::move(buttons[i].Callback)});
    return styled;
}

void NativePopupAndroid::ShowDialog(std::string title, std::string message,
                                    std::vector<NativeButton> nativeButton, bool isCanceledOnTouchOutside)
{
    NativePopupPlugin::ShowAlert(std::move(title), std::move(message), isCanceledOnTouchOutside,
                                 StyledButtons(std::move(nativeButton)));
}

void NativePopupAndroid::ShowOkDialog(std::string title, std::string message, std::string ok)
{
    // The two fillers push the OK button to index 2 after the reversal, which is the positive
    // role. Passed alone it would sit at index 0 and be neutral.
    ShowDialog(std::move(title), std::move(message),
               {NativeButton(std::move(ok)), NativeButton(""), NativeButton("")}, true);
}

void NativePopupAndroid::ShowToast(std::string message, bool isLong)
{
    NativePopupPlugin::ShowToast(std::move(message), isLong ? Platform::Sdk::NativePopup::ToastLength::Long
                                                            : Platform::Sdk::NativePopup::ToastLength::Short);
}

Platform::Task<> NativePopupAndroid::ShowOkDialogAsync(std::string title, std::string message, std::string ok)
{
    // The callback keeps its own copy of this source, so a press can still complete the returned
    // task after the method has ended. Nothing else here completes it.
    Platform::TaskCompletionSource<> pressed;
    ShowDialog(std::move(title), std::move(message),
               {NativeButton(std::move(ok), [pressed] { pressed.TrySetResult(); })}, false);
    return pressed.Task();
}

} // namespace Framework::NativePopup
