/*
 * Gives the outcomes of a save fixed 32-bit numbers and pairs each number with its text name.
 */
#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Account::Responses
{

enum class SaveProgressToFirebaseResult : int32_t
{
    Success = 0,
    FirebaseTokenRejected = 1,
    FirebaseAccountHasProgress = 2,
    ProgressAlreadySavedToFirebase = 3,
};

// The argument only selects this overload by its type. A new outcome needs an entry here as well
// as in the enumeration.
constexpr auto EnumMembers(SaveProgressToFirebaseResult)
{
    using enum SaveProgressToFirebaseResult;
    return Platform::Text::Enumeration<SaveProgressToFirebaseResult>({
        {Success, "Success"},
        {FirebaseTokenRejected, "FirebaseTokenRejected"},
        {FirebaseAccountHasProgress, "FirebaseAccountHasProgress"},
        {ProgressAlreadySavedToFirebase, "ProgressAlreadySavedToFirebase"},
    });
}

} // namespace Drapo::Shared::Models::Account::Responses
