#pragma once

#include <string>

namespace Drapo::Api::Localization
{

// Texts by key, in the player's current language. Main thread only.
class ILocalization
{
public:
    virtual ~ILocalization() = default;

    // The translation of the key in the current language; empty when the sheet has none.
    virtual std::string GetLocalization(const std::string& key) = 0;
};

} // namespace Drapo::Api::Localization
