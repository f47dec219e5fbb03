/*
 * Resolves a transient class whose constructor needs an interface bound as a single, so one call
 * passes through binding, constructor injection and creation.
 */
#include <gtest/gtest.h>

#include "Platform/DI/DiContainer.h"

namespace DI = Platform::DI;

namespace
{
struct IFoo
{
    virtual ~IFoo() = default;
    virtual int Value() = 0;
};
struct Foo : IFoo
{
    int Value() override { return 1; }
};
struct Bar
{
    using Inject = DI::Constructor<std::shared_ptr<IFoo>>;
    explicit Bar(std::shared_ptr<IFoo> foo) : Foo(std::move(foo)) {}
    // Within Bar this member name hides the struct Foo.
    std::shared_ptr<IFoo> Foo;
};
} // namespace

TEST(Smoke, Works)
{
    DI::DiContainer container;
    container.Bind<IFoo>().To<Foo>().AsSingle();
    container.Bind<Bar>().AsTransient();
    auto bar = container.Resolve<Bar>();
    EXPECT_EQ(bar->Foo->Value(), 1);
}
