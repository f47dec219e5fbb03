#pragma once

#include "Api/Localization/ILocalization.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/Quotes/IQuotesView.h"

#include <array>
#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::MainSceneQuotes
{

// The quote block of the home screen: a title and subtitle drawn from the numbered localized
// quotes (1 to 14; a missing translation shows the default quote), and one of five compliments.
// A new quote is drawn each time the block is enabled. Main thread only.
class MotivationalQuotesView final : public ::Framework::Core::Views::BaseView,
                                     public Presenters::Quotes::IQuotesView
{
public:
    // Quote numbers run from 1 up to but not including this.
    static constexpr int QuotesCount = 15;
    static constexpr const char* TitlePrefix = "UI/RandomMainQuoteTitle";
    static constexpr const char* SubtitlePrefix = "UI/RandomMainQuoteSubtitle";
    static constexpr const char* DefaultTitle = "Create!";
    static constexpr const char* DefaultSubtitle =
        "Express your passion for creativity\nwith these limited-time challenges";
    static constexpr std::array<const char*, 5> complimentKeys = {"UI/Compliment1", "UI/Compliment2", "UI/Compliment3",
                                                                  "UI/Compliment4", "UI/Compliment5"};

    Platform::Engine::Ref<Platform::Engine::Label> motivationalTitle;
    Platform::Engine::Ref<Platform::Engine::Label> motivationalSubtitle;
    Platform::Engine::Ref<Platform::Engine::Label> compliment;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&MotivationalQuotesView::Construct, ::Framework::Core::Views::BaseView>;

    void UpdateQuote(const std::string& title, const std::string& subtitle) override;
    void SetDefaultValue() override;

protected:
    void OnEnable() override;

private:
    void UpdateCompliment();

    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::MainSceneQuotes
