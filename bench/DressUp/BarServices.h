/*
 * Supplies the shared services of the dress-up bar benchmarks as one struct that owns them and
 * binds them into a container the caller provides. The objects, apart from the view pool, exist as
 * soon as the struct is constructed; Bind registers those same objects, so a benchmark can go on
 * changing a fake through its member and the views see the change. Bind has to run before anything
 * is resolved from the container, and before a caller adds templates of its own to the pool.
 */
#pragma once

// What the dress-up screen's bars take in their benchmarks: the filter views' container of the
// view tests (presenter builder, catalogue, filters, view state, closet, tattoos, texts,
// haptics, a finished tutorial, the "default" pool with the dropdown and option templates) over
// the shared fakes, free of the test framework, with a quiet log.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Views/DressUp/Filters/FilterTemplates.h"

#include <memory>

namespace DressUpBench
{

class QuietHandler final : public Platform::ILogHandler
{
public:
    // The format and its arguments are ignored unread, so a log line costs no text building here,
    // though the caller still pays for preparing its arguments.
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view, std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

struct BarServices
{
    // Meant for one container per struct: a second call would put a new pool service in the
    // member, and templates added through it would no longer reach the first container's pool.
    void Bind(Platform::DI::DiContainer& container)
    {
        container.Bind<Platform::ILogger>().FromInstance(quiet);
        // Unlike the services around it, the builder is made by the container itself, as a single
        // shared instance, so there is no member to reach it through.
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService>().FromInstance(filters);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserTattoosService>().FromInstance(tattoos);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(texts);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        // The pool service needs an instantiator over this very container, so it cannot be a
        // member initializer like the others. It is created before it is bound and before the
        // templates below are added to it.
        pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Platform::Engine::Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Filters::FilterTemplates::Dropdown());
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Filters::FilterTemplates::Option());
        // Sets the starting category on the fake view state; a benchmark that needs another one
        // must change it after Bind, or this line overwrites it.
        dressUpView->category = 5;
        vibration->calls.Stop();
    }

    // Usable before Bind: the bottom bar's benchmark passes this logger to its image loader
    // services while its members are still being initialized.
    std::shared_ptr<Platform::ILogger> quiet = std::make_shared<Platform::Logger>(std::make_shared<QuietHandler>());
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    // The filters are the real service, not a fake, so its own work is part of what a benchmark
    // measures.
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService> filters =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService>();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    std::shared_ptr<DressUpFakes::FakeUserTattoos> tattoos = std::make_shared<DressUpFakes::FakeUserTattoos>();
    std::shared_ptr<Support::Fakes::FakeLocalization> texts = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    // Null until Bind has run, so templates such as the bottom bar's category button can be added
    // to it after that and not before.
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
};

} // namespace DressUpBench
