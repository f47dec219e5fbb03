#pragma once

#include "Api/Localization/ILocalization.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/DI/IInitializable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"

#include <map>
#include <memory>
#include <string>

namespace Framework::Timers
{

// The time texts of the countdowns (see ITimeConvertorService), with the eight unit patterns of
// the current language in a cache: built when the container starts, built again after every
// language change, until the container's disposal.
class TimeConvertorService final : public ITimeConvertorService,
                                   public Platform::DI::IInitializable,
                                   public Platform::IDisposable
{
public:
    // The largest number of seconds the clamped texts take (11 days 13 h 46 min 40 s).
    static constexpr double MaxSeconds = 1000000.0;

    using Interfaces = Platform::DI::Interfaces<ITimeConvertorService, Platform::DI::IInitializable, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Drapo::Api::Localization::ILocalization>>;

    explicit TimeConvertorService(std::shared_ptr<Drapo::Api::Localization::ILocalization> localizationService);
    ~TimeConvertorService() override;

    std::string ConvertTimeForCards(double seconds) override;
    std::string ConvertTimeForInactiveCards(double seconds) override;
    std::string ConvertTimeForVoting(double seconds, bool includeSeconds, bool includeMinutes, bool includeHours,
                                     bool includeDays) override;
    std::string ConvertTimeForBank(double seconds, bool includeSeconds, bool includeMinutes, bool includeHours,
                                   bool includeDays) override;
    std::string ConvertTimeForDailyReward(double seconds, bool includeSeconds, bool includeMinutes,
                                          bool includeHours) override;
    Platform::TimeSpan GetTimeForBank(double seconds) override;
    std::string ConvertTimeForStreaks(double seconds) override;
    std::string GetPluralLocalizationTime(int amount, const std::string& key) override;

    void Initialize() override;
    void Dispose() override;

private:
    void RebuildCache();
    // The largest non-zero unit of the clamped time with its pattern (seconds, also at 0).
    std::string LargestUnit(double seconds, const char* dayKey, const char* hourKey, const char* minuteKey,
                            const char* secondKey);

    std::shared_ptr<Drapo::Api::Localization::ILocalization> _localizationService;
    std::map<std::string, std::string, std::less<>> _timeFormatLocalization;
    Platform::Rx::Disposable _languageChanged;
};

} // namespace Framework::Timers
