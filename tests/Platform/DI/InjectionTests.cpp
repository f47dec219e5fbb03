/*
 * Checks how a container fills constructor parameters and runs injection methods, using small fake
 * classes. A class states its needs in an Inject alias for the constructor and an InjectMethod
 * alias for a method that runs after construction. The tests share a fixture whose container binds
 * a logger and a presenter builder as singles, and the steps vector, to which the views' injection
 * methods append. The order of entries in that vector shows whether base steps ran before derived
 * ones.
 */
#include "Platform/DI/DiContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace DI = Platform::DI;
using testing::ElementsAre;

namespace InjectionTests
{

struct ILogger
{
    virtual ~ILogger() = default;
};
struct Logger final : ILogger
{
};

struct IView
{
    virtual ~IView() = default;
};
struct View final : IView
{
};

// A presenter: the view comes as an extra argument, the rest from bindings.
struct Presenter
{
    using Inject = DI::Constructor<IView*, std::shared_ptr<ILogger>>;
    Presenter(IView* view, std::shared_ptr<ILogger> logger) : view(view), logger(std::move(logger)) {}
    // Not owned: the test's view lives on the stack and has to outlive the presenter.
    IView* view;
    std::shared_ptr<ILogger> logger;
};

// A command made with values of the call: two values of one type go in order.
struct Command
{
    using Inject = DI::Constructor<int, std::string, int, std::shared_ptr<ILogger>>;
    Command(int first, std::string name, int second, std::shared_ptr<ILogger> logger)
        : first(first), name(std::move(name)), second(second), logger(std::move(logger))
    {
    }
    // Gets the string that already filled the constructor's name parameter, because extra
    // arguments are offered to the injection method as well. The container reference needs no
    // binding; the container passes itself.
    void Construct(std::string label, DI::DiContainer& container)
    {
        this->label = std::move(label);
        this->container = &container;
    }
    using InjectMethod = DI::Method<&Command::Construct>;

    int first;
    std::string name;
    int second;
    std::shared_ptr<ILogger> logger;
    std::string label;
    DI::DiContainer* container = nullptr;
};

struct PresenterBuilder
{
};

// Shared by the whole test program, so the fixture clears it before each test; entries left by an
// earlier test would break the ElementsAre checks.
std::vector<std::string> steps;

// A view base receives the presenter builder; a generic base in between has no steps of its own.
struct BaseView
{
    virtual ~BaseView() = default;
    void Construct(std::shared_ptr<PresenterBuilder> builder)
    {
        presenterBuilder = std::move(builder);
        steps.push_back("BaseView");
    }
    using InjectMethod = DI::Method<&BaseView::Construct>;
    std::shared_ptr<PresenterBuilder> presenterBuilder;
};
template <typename TPresenter>
struct BaseViewWithPresenter : BaseView
{
};
struct ShopView final : BaseViewWithPresenter<Presenter>
{
    // Hides the base's Construct rather than overriding it. The base step runs because
    // InjectMethod names the base as its second argument. The slot has no binding and comes from
    // the extra argument of Inject.
    void Construct(std::shared_ptr<ILogger> logger, int slot)
    {
        this->logger = std::move(logger);
        // A set builder means the base step has run. On a second hand-over to the same view the
        // pointer is still set from the first, so there only the order of the entries proves the
        // sequence.
        steps.push_back("ShopView " + std::to_string(slot) +
                        (presenterBuilder ? " after base" : " before base"));
    }
    using InjectMethod = DI::Method<&ShopView::Construct, BaseViewWithPresenter<Presenter>>;
    std::shared_ptr<ILogger> logger;
};
// A service made by a binding gets its injection steps run too.
struct BoundView final : BaseView
{
};

struct IRegistry
{
    virtual ~IRegistry() = default;
    virtual std::string Template() const = 0;
};
struct Registry final : IRegistry
{
    explicit Registry(std::string name) : name(std::move(name)) {}
    std::string Template() const override { return name; }
    std::string name;
};
// An installer made through the container: it receives a service and an extra argument.
class SupportInstaller final : public DI::Installer
{
public:
    using Inject = DI::Constructor<std::shared_ptr<ILogger>, std::string>;
    SupportInstaller(std::shared_ptr<ILogger> logger, std::string templateName)
        : _logger(std::move(logger)), _templateName(std::move(templateName))
    {
    }

protected:
    void InstallBindings() override
    {
        // The binding goes into the container that Install was called on, so the test can resolve
        // IRegistry from it directly afterwards.
        Container().Bind<IRegistry>().FromInstance(std::make_shared<Registry>(_templateName));
    }

private:
    std::shared_ptr<ILogger> _logger;
    std::string _templateName;
};

} // namespace InjectionTests

using namespace InjectionTests;

namespace
{

class InjectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        steps.clear();
        container.Bind<ILogger>().To<Logger>().AsSingle();
        container.Bind<PresenterBuilder>().AsSingle();
    }
    DI::DiContainer container;
};

TEST_F(InjectionTest, InstantiateTakesExtraArgumentsAheadOfBindings)
{
    View view;
    // The cast gives the argument the exact parameter type, IView*; a plain &view would be a
    // View*.
    auto presenter = container.Instantiate<Presenter>(static_cast<IView*>(&view));
    EXPECT_EQ(presenter->view, &view);
    EXPECT_EQ(presenter->logger, container.Resolve<ILogger>());
    // The first presenter is still held here, so its address cannot be reused and unequal pointers
    // do mean two objects.
    EXPECT_NE(container.Instantiate<Presenter>(static_cast<IView*>(&view)), presenter) << "every make is new";

    // An extra argument of a bound type wins over the binding.
    auto own = std::make_shared<Logger>();
    // The arguments come in the opposite order to the constructor's parameters, so they have to be
    // matched by type and not by position.
    auto withOwn =
        container.Instantiate<Presenter>(std::shared_ptr<ILogger>(own), static_cast<IView*>(&view));
    EXPECT_EQ(withOwn->logger, own);
}

TEST_F(InjectionTest, ExtraArgumentsOfOneTypeGoInOrderAndReachTheInjectionMethod)
{
    // The first int parameter takes 7 and the second takes 9, although a string stands between
    // them; the logger, not passed here, comes from its binding.
    auto command = container.Instantiate<Command>(7, std::string("load"), 9);
    EXPECT_EQ(command->first, 7);
    EXPECT_EQ(command->second, 9);
    EXPECT_EQ(command->name, "load");
    EXPECT_EQ(command->label, "load");
    EXPECT_EQ(command->container, &container);
    EXPECT_EQ(command->logger, container.Resolve<ILogger>());
}

TEST_F(InjectionTest, FillRunsBaseStepsFirstOnEveryHandOver)
{
    ShopView view;
    container.Inject(view, 1);
    container.Inject(view, 2);
    EXPECT_THAT(steps, ElementsAre("BaseView", "ShopView 1 after base", "BaseView", "ShopView 2 after base"));
    EXPECT_EQ(view.presenterBuilder, container.Resolve<PresenterBuilder>());
    EXPECT_EQ(view.logger, container.Resolve<ILogger>());
}

TEST_F(InjectionTest, ObjectsMadeByBindingsGetTheirInjectionSteps)
{
    container.Bind<BaseView>().To<BoundView>().AsSingle();
    // The builder is a single, so the pointer stored by the injection step must equal the one
    // resolved here.
    EXPECT_EQ(container.Resolve<BaseView>()->presenterBuilder, container.Resolve<PresenterBuilder>());
    EXPECT_THAT(steps, ElementsAre("BaseView"));
}

TEST_F(InjectionTest, InstallerIsMadeThroughTheContainerAndRunOnIt)
{
    container.Install<SupportInstaller>(std::string("support-desk"));
    EXPECT_EQ(container.Resolve<IRegistry>()->Template(), "support-desk");
}

} // namespace
