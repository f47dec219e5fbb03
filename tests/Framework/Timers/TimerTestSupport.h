#pragma once

// What the countdown tests share: a localization of plain patterns per language (no plural
// notation: the localization's plural forms have their own tests) whose language change is
// raised by hand, and a server clock that runs on the frame clock from its own start.

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Platform/Tasks/IClock.h"
#include "Support/LocalizationStub.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace TimerTests
{

class FakeLocalization final : public Support::LocalizationStub
{
public:
    // Texts by language, then by key.
    std::map<std::string, std::map<std::string, std::string>> sheet{
        {"en",
         {{"Time/DayLeft", "{value} d left"},
          {"Time/HourLeft", "{value} h left"},
          {"Time/MinuteLeft", "{value} min left"},
          {"Time/SecondLeft", "{value} s left"},
          {"Time/DayPlural", "{value} d"},
          {"Time/HourPlural", "{value} h"},
          {"Time/MinutePlural", "{value} min"},
          {"Time/SecondPlural", "{value} s"},
          {"Timer/Ends", "Ends in {0}"}}},
        {"fr",
         {{"Time/DayLeft", "{value} j restants"},
          {"Time/SecondLeft", "{value} s restantes"},
          {"Time/SecondPlural", "{value} sec"},
          {"Timer/Ends", "Fin dans {0}"}}},
    };
    std::string language = "en";
    int lookups = 0;

    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    std::string GetLocalization(const std::string& key) override
    {
        ++lookups;
        auto& texts = sheet[language];
        auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>& args) override
    {
        return PathParameters(args, GetLocalization(key));
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>&) override
    {
        return GetLocalization(key);
    }
    void Change(const std::string& to)
    {
        language = to;
        EXPECT_TRUE(Framework::Core::Extensions::DelegateExtensions::InvokeAsync(_changed).IsCompletedSuccessfully());
    }

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

} // namespace TimerTests
