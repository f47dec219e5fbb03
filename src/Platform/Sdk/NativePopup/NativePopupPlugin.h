#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Sdk::NativePopup
{

// The roles of the system alert's buttons: the system lays them out neutral, negative, positive
// from left to right, one button per role (a role given twice keeps the later one).
enum class AlertButtonRole
{
    Positive,
    Negative,
    Neutral,
};

struct AlertButton
{
    std::string title;
    AlertButtonRole role = AlertButtonRole::Neutral;
    std::function<void()> onClick;
};

enum class ToastLength
{
    Short, // 2 s
    Long,  // 3.5 s
};

// The native alert and toast plugin. This machine has no system dialogs, so the stand-in draws
// them over the game as a top-most canvas of its own: an alert is a panel over a full-screen
// blocker (no tap reaches the game beneath), with its title, message and buttons as plain text
// (never read as tags); a button with an empty title is not drawn. A tap on a button closes the
// alert, then runs its callback. A cancelable alert closes without a callback on a tap outside
// its panel and on the back key; one that is not ignores both. While an alert is open it takes
// the back key before the game sees it (the engine's PlatformEventsDelivered phase), so the game
// never also acts on that press. A toast shows its text near the bottom and fades after 2 s or
// 3.5 s; a new toast replaces the one shown. SDL's own message boxes would block the loop and
// are not used.
//
// Main thread only, with a running engine (the alerts and toasts are objects of its scene that
// survive scene loads); a new engine starts with nothing shown.
class NativePopupPlugin
{
public:
    static constexpr int SortingOrder = 32767;
    static constexpr float ShortToastSeconds = 2.0f;
    static constexpr float LongToastSeconds = 3.5f;

    static void ShowAlert(std::string title, std::string message, bool cancelableOnTouchOutside,
                          std::vector<AlertButton> buttons);
    static void ShowToast(std::string message, ToastLength length);

    // The alerts open now, the newest last.
    static int OpenAlertCount();
    // Forgets the alerts and toast shown (test fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::NativePopup
