// The root scene's view pools: the one pool service bound eagerly, the game's pooled views
// registered in their pools, "" and "default" the same pool, and a second template of a type
// refused.

#include "CompositionRoot/PoolsInstaller.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/LocalizationStub.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Drapo::ApplicationLayer::ViewPool::IPoolService;
using Drapo::CompositionRoot::PoolsInstaller;
using Drapo::PresentationLayer::Views::DressUp::Filters::FilterDropdown;
using Drapo::PresentationLayer::Views::DressUp::Filters::FilterDropdownOption;
using namespace Platform::Engine;

// Answers each lookup with the key itself, so localized text in these tests is predictable and
// needs no tables. Parameters are ignored by both overloads that take them.
class KeyTexts final : public Support::LocalizationStub
{
public:
    // Hands out a reference to the member, so the event lives only as long as this stub.
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    std::string GetLocalization(const std::string& key) override { return key; }
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return key;
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>&) override
    {
        return key;
    }

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

// GoogleTest builds a new fixture for each test, so bindings, templates and captured log lines
// don't carry over. Members are destroyed in reverse order: the installer goes first and the
// container last.
class PoolsInstallerTest : public testing::Test
{
protected:
    Platform::DI::DiContainer container;
    Support::EngineLoop loop;
    Support::LogCapture logs;
    PoolsInstaller installer;

    // Builds the container around the installer. Templates have to be set on the installer before
    // this call, as each test does; the localization, logger and presenter builder are bound
    // before the installer runs.
    void Install()
    {
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(std::make_shared<KeyTexts>());
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Install(installer);
        container.Start();
    }

    // Counts captured lines that are warnings and contain the text anywhere; the same text logged
    // at another severity doesn't count.
    int Warnings(const std::string& text) const
    {
        // Held in a local so that begin and end below come from the same list.
        const auto lines = logs.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Support::LoggedLine& line)
                                              { return line.type == Platform::LogType::Warning &&
                                                       line.text.find(text) != std::string::npos; }));
    }
};

TEST_F(PoolsInstallerTest, BindsItsOneServiceAndRegistersTheGamesViewsInTheDefaultPool)
{
    installer.SetRootSceneTemplates();
    Install();

    auto pools = container.Resolve<IPoolService>();
    ASSERT_NE(installer.PoolService(), nullptr);
    // Compares addresses: the container and the installer must hand out one instance. The null
    // check above keeps two null pointers from passing as equal.
    EXPECT_EQ(pools.get(), installer.PoolService().get());
    // An empty id is the default pool, not a pool of its own.
    EXPECT_EQ(&pools->GetPool(""), &pools->GetPool("default"));
    EXPECT_EQ(&pools->GetPool(), &pools->GetPool(IPoolService::DefaultPoolId));
    // An unknown id throws instead of quietly creating a new pool.
    EXPECT_THROW(pools->GetPool("NoSuchPool"), Platform::KeyNotFoundException);
    // The full cards and the checkout's pack cards have pools of their own.
    EXPECT_NE(&pools->GetPool(PoolsInstaller::FullCardPoolId), &pools->GetPool());
    EXPECT_NE(&pools->GetPool(PoolsInstaller::CheckoutIapPoolId), &pools->GetPool());

    // Both filter views come from the pool, made from the installer's templates.
    auto& dropdown = pools->GetPool().Get<FilterDropdown>();
    auto& option = pools->GetPool("").Get<FilterDropdownOption>();
    // The view carries its template's name, which is how these tests tell which template it was
    // made from.
    EXPECT_EQ(dropdown.GetGameObject().Name(), installer.filterDropdown.Name());
    EXPECT_EQ(option.GetGameObject().Name(), installer.filterDropdownOption.Name());

    // The model's groups and masks, on the model's layer.
    using namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes;
    const int girl = LayerMask::NameToLayer("Girl");
    EXPECT_EQ(pools->GetPool().Get<GirlCategoryItem>().GetGameObject().Layer(), girl);
    EXPECT_EQ(pools->GetPool().Get<GirlStickerItem>().GetGameObject().Layer(), girl);
    EXPECT_EQ(pools->GetPool().Get<GirlTattooItem>().GetGameObject().Layer(), girl);
    EXPECT_EQ(pools->GetPool().Get<CategoryMask>().GetGameObject().Layer(), girl);
}

TEST_F(PoolsInstallerTest, ASecondTemplateOfARegisteredTypeIsRefusedWithAWarningAndTheFirstStays)
{
    installer.SetRootSceneTemplates();
    Install();
    auto pools = container.Resolve<IPoolService>();
    // Read before the second Bind, so the later check compares against the name as it was at
    // installation.
    const std::string first = installer.filterDropdown.Name();
    // Has the same view type as the registered template and differs by its root's name, which the
    // checks below rely on.
    const TypedTemplate<FilterDropdown> other(Template::WithTransform<RectTransform>(
        "OtherDropdown", [](GameObject& root) { root.AddComponent<FilterDropdown>(); }));

    // Through "" it is the same pool as "default", so the type is already there.
    pools->Bind(other, "");
    pools->Bind(other, IPoolService::DefaultPoolId);

    // One warning for each Bind above. Were "" a separate pool, the first Bind would be accepted
    // there and the count would be 1.
    EXPECT_EQ(Warnings("already added to the pool"), 2);
    EXPECT_EQ(pools->GetPool().Get<FilterDropdown>().GetGameObject().Name(), first);
    // A pool of its own takes the second template.
    pools->Bind(other, PoolsInstaller::FullCardPoolId);
    // The refusal is per pool, not per type: the same template object refused twice above is
    // accepted here.
    EXPECT_EQ(pools->GetPool(PoolsInstaller::FullCardPoolId).Get<FilterDropdown>().GetGameObject().Name(),
              "OtherDropdown");
}

TEST_F(PoolsInstallerTest, AnUnsetTemplateIsNotRegistered)
{
    // Sets this one template and skips SetRootSceneTemplates, leaving filterDropdown unset when
    // Install runs.
    installer.filterDropdownOption = TypedTemplate<FilterDropdownOption>(Template::WithTransform<RectTransform>(
        "Option", [](GameObject& root) { root.AddComponent<FilterDropdownOption>(); }));
    Install();

    auto& pool = container.Resolve<IPoolService>()->GetPool();
    // Shows that the pool works for the template that was set, so the throw below comes from the
    // missing dropdown and not from a failed installation.
    EXPECT_EQ(pool.Get<FilterDropdownOption>().GetGameObject().Name(), "Option");
    // Accepts an exception of any type; the test fixes only that Get fails for an unregistered
    // view.
    EXPECT_ANY_THROW(pool.Get<FilterDropdown>());
}

} // namespace
