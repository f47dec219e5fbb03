/*
 * Sets up what a filter view needs to run in a test: a container that joins the real filters
 * service, presenter builder and view pool with fakes for the catalogue, the player's items, the
 * view type, the vibration and the tutorial. The fixture keeps a pointer to the same instances it
 * binds, so a test arranges data or reads results through its members while the view works on them
 * through the container. Data that a view reads when it starts has to be in place before Make and
 * the first step. Texts come from a stub that makes an untranslated key visible.
 */
#pragma once

// The filter views' tests: a container with the filter's services over a small catalogue, the
// "default" pool with the dropdown and option templates, and fakes of the tutorial, the haptics
// and the texts (a term reads as "[term]", or as the test's text with its "{0}", "{1}" filled).

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Rx/Subject.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/LocalizationStub.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Filters/FilterTemplates.h"

#include <map>

namespace ViewTests
{

// The brackets let a test tell a name that went through localization from one shown as given,
// without listing any texts.
class BracketTexts final : public Support::LocalizationStub
{
public:
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    std::string GetLocalization(const std::string& key) override
    {
        auto at = texts.find(key);
        return at != texts.end() ? at->second : "[" + key + "]";
    }
    // Named parameters are ignored: the text comes back with its placeholders as they stand.
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return GetLocalization(key);
    }
    // "{0}", "{1}", ... of the text take the values in order.
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>& values) override
    {
        std::string text = GetLocalization(key);
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            const std::string slot = "{" + std::to_string(i) + "}";
            // The search goes on behind the inserted value, so a value that contains its own slot
            // cannot loop for ever. With "a{0}b{0}" and the value "x{0}", the first replacement
            // gives "ax{0}b{0}" and the search resumes at index 5, finding the slot at 6.
            for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + values[i].size()))
                text.replace(at, slot.size(), values[i]);
        }
        return text;
    }

    // Empty by default, so keys read in brackets until a test fills this in.
    std::map<std::string, std::string> texts;

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

class FiltersViewTest : public ViewTest
{
protected:
    using RelationType = Drapo::ApplicationLayer::DressUpServices::Filters::RelationType;
    using ViewType = Drapo::ApplicationLayer::UserServices::ViewType;

    // The fakes are built by their member initialisers before this body runs, so they can be bound
    // here. The pool is the exception: it needs the container and is made in the body.
    FiltersViewTest()
    {
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService>().FromInstance(filters);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserTattoosService>().FromInstance(tattoos);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(texts);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        // The pool creates its rows through an instantiator over this same container, which is how
        // pooled dropdowns and options reach the services bound above. It is then bound itself,
        // for the views that take rows from it.
        pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        // Both templates are needed: a view takes its dropdowns from the pool, and the options of
        // an expanded dropdown come from there too.
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Filters::FilterTemplates::Dropdown());
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Filters::FilterTemplates::Option());
        // Matches the category of the clothes the tests put into the catalogue. A category of -1,
        // the dress-code list, would keep the clothes entry button hidden.
        dressUpView->category = 5;
    }

    // The family view, made through the container under the canvas.
    template <typename T> T& Make(const TypedTemplate<T>& original)
    {
        // Creation through the container supplies the view's services. The view starts on a later
        // step, so tests step the loop before they look at it.
        return Instantiator(container).InstantiateTemplateForComponent(original, &Root());
    }

    void Step() { loop.Step(); }

    Platform::DI::DiContainer container;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService> filters =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService>();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView =
        std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    std::shared_ptr<DressUpFakes::FakeUserTattoos> tattoos = std::make_shared<DressUpFakes::FakeUserTattoos>();
    std::shared_ptr<BracketTexts> texts = std::make_shared<BracketTexts>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration =
        std::make_shared<Support::Fakes::FakeVibrationService>();
    // Starts with the tutorial over, because the clothes entry button stays hidden while the
    // tutorial is available.
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
};

} // namespace ViewTests
