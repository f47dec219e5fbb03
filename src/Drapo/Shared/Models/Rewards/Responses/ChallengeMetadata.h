/*
 * Holds two optional image path formats that are set together in the constructor and then read
 * through accessors. The JSON member list goes through the same accessors, since the fields are
 * private.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The image path formats of challenges. Immutable once built.
class ChallengeMetadata final
{
public:
    // Takes both strings by value and moves them into the fields, so a caller passing temporaries
    // pays for no copy. The two parameters have the same type, so swapping them compiles without
    // complaint.
    ChallengeMetadata(std::optional<std::string> challengeCardImageFormat,
                      std::optional<std::string> challengeBackgroundImageFormat)
        : _challengeCardImageFormat(std::move(challengeCardImageFormat)),
          _challengeBackgroundImageFormat(std::move(challengeBackgroundImageFormat))
    {
    }

    // The reference points into this object and must not outlive it.
    const std::optional<std::string>& ChallengeCardImageFormat() const { return _challengeCardImageFormat; }
    const std::optional<std::string>& ChallengeBackgroundImageFormat() const
    {
        return _challengeBackgroundImageFormat;
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("ChallengeCardImageFormat", &ChallengeMetadata::ChallengeCardImageFormat),
            ReadOnly("ChallengeBackgroundImageFormat", &ChallengeMetadata::ChallengeBackgroundImageFormat),
        };
    }

private:
    std::optional<std::string> _challengeCardImageFormat;
    std::optional<std::string> _challengeBackgroundImageFormat;
};

} // namespace Drapo::Shared::Models::Rewards::Responses
