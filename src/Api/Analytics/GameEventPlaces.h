#pragma once

// The enumerations that the game's analytics events take from their callers: where a screen was
// opened from, what the player chose. Their member names (or texts derived from them) are sent
// with the events, so members and values are fixed.

#include "Platform/Text/EnumTraits.h"

#include <cstdint>

namespace Drapo::ApplicationLayer::Analytics
{

// Where the sign-in screen was opened; sent as its text ("start_screen", ...).
enum class LoginPlace : std::int32_t
{
    StartScreen = 0,
    LevelUp = 1,
    Settings = 2,
    LoginFail = 3,
    AfterTutorial = 4,
};

// "start_screen", "level_up", "settings", "login_fail", "after_tutorial"; "unknown_origin" for
// any other value.
constexpr const char* LoginPlaceText(LoginPlace place)
{
    switch (place)
    {
    case LoginPlace::StartScreen:
        return "start_screen";
    case LoginPlace::LevelUp:
        return "level_up";
    case LoginPlace::Settings:
        return "settings";
    case LoginPlace::LoginFail:
        return "login_fail";
    case LoginPlace::AfterTutorial:
        return "after_tutorial";
    }
    return "unknown_origin";
}

enum class BootErrorType : std::int32_t
{
    NetworkError = 0,
    AppError = 1,
};

constexpr auto EnumMembers(BootErrorType)
{
    using enum BootErrorType;
    return Platform::Text::Enumeration<BootErrorType>({
        {NetworkError, "NetworkError"},
        {AppError, "AppError"},
    });
}

// The members are named as they are sent.
enum class ProfileEnterFrom : std::int32_t
{
    challenge_screen = 0,
    challenge_result = 1,
    bottom_menu = 2,
};

constexpr auto EnumMembers(ProfileEnterFrom)
{
    using enum ProfileEnterFrom;
    return Platform::Text::Enumeration<ProfileEnterFrom>({
        {challenge_screen, "challenge_screen"},
        {challenge_result, "challenge_result"},
        {bottom_menu, "bottom_menu"},
    });
}

// The player's answer to the rate-us prompt (lower-cased into the event's name).
enum class RateUsAction : std::int32_t
{
    Ok = 0,
    Cancel = 1,
    Later = 2,
};

constexpr auto EnumMembers(RateUsAction)
{
    using enum RateUsAction;
    return Platform::Text::Enumeration<RateUsAction>({
        {Ok, "Ok"},
        {Cancel, "Cancel"},
        {Later, "Later"},
    });
}

// Where an offer was shown (sent lower-cased, "after_challenge").
enum class PurchasePlace : std::int32_t
{
    After_Challenge = 0,
    App_Start = 1,
    Bank = 2,
    Bulk_Purchase = 3,
    Streak = 4,
    Offer = 5,
    Voting = 6,
    Daily_Gift = 7,
    StarPass = 8,
    StarPass_Offer = 9,
    Season_Start = 10,
};

constexpr auto EnumMembers(PurchasePlace)
{
    using enum PurchasePlace;
    return Platform::Text::Enumeration<PurchasePlace>({
        {After_Challenge, "After_Challenge"},
        {App_Start, "App_Start"},
        {Bank, "Bank"},
        {Bulk_Purchase, "Bulk_Purchase"},
        {Streak, "Streak"},
        {Offer, "Offer"},
        {Voting, "Voting"},
        {Daily_Gift, "Daily_Gift"},
        {StarPass, "StarPass"},
        {StarPass_Offer, "StarPass_Offer"},
        {Season_Start, "Season_Start"},
    });
}

// The base of the offer models that remember where they were shown.
struct ModelWithDisplayPlace
{
    PurchasePlace DisplayPlace = PurchasePlace::After_Challenge;
};

} // namespace Drapo::ApplicationLayer::Analytics
