#pragma once

#include "Api/DressUp/DressCodeCounter.h"
#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Platform/Core/DateTime.h"

#include <span>
#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

// The texts of the submit dialog that do not depend on its template: the time to the results, the
// entering reward's parameter, the dress-code line, the look's value and a bonus's value. Texts
// from the server are escaped before they go into rich text.
class SubmitDialogTexts
{
public:
    // Before every condition of the dress-code line: two spaces, the dot sprite, a no-break space.
    static constexpr const char* Dot = "  <voffset=0.3em><size=40%><sprite=0 tint></voffset></size>\u00A0";
    static constexpr const char* ColorFormat = "<#FFFFFF>{0}</color>";
    static constexpr const char* RewardFormat = "<color=#FFE03D><size=90%><sprite={0} color=#FFE03DFF></size>{1}</color>";
    static constexpr const char* LookValueFormat = "{0} {1} {2:N0}";

    // Seconds from `nowUtc` (the server's clock) to one minute past the challenge's completion.
    static double SecondsToResults(const Shared::Models::Rewards::Responses::ChallengeModel& challenge,
                                   Platform::DateTime nowUtc);
    // The currency's sprite in the dialog's text sprites: Coin 0, Diamond 1, Key 2 (others 0).
    static int SpriteOf(Shared::Models::Balance::Currency currency);
    // The parameter of the entering reward's text: the currency's sprite and the amount.
    static std::string RewardParameter(Shared::Models::Balance::Currency currency, int amount);
    // `Dot` and the coloured name of every condition, each blank of a name a no-break space, so
    // that the line never breaks inside a name; empty without conditions.
    static std::string DressCodeLine(std::span<const DressUpServices::DressCodeCounter> counters);
    // "{count} {pieces} {total}", the total with the current language's group separators.
    static std::string LookValue(int count, const std::string& pieces, int total);
    // A bonus's value with one decimal.
    static std::string BonusValue(double value);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
