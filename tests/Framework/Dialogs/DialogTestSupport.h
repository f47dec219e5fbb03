/*
 * Supplies the fixture, the test dialogs and the template builders for the dialog tests. The
 * constructor fills the template map, which a test may still change; Start then binds, installs
 * and resolves the registry, and `dialogs` and Got work only after it. When a test ends, TearDown
 * goes through the captured log and fails on errors that the test did not announce.
 */
#pragma once

// The dialog tests' world: a root container (declared before the engine loop, which it must
// outlive) with the logger and the presenter builder bound, the registry installed by its
// installer over the test dialogs' templates, and a screen to tap on.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace DialogTests
{

using namespace Platform::Engine;
using Framework::Dialogs::BaseNoTargetDialog;
using Framework::Dialogs::BaseTargetDialog;
using Framework::Dialogs::DialogPrefab;
using Framework::Dialogs::DialoguesPrefabMap;
using Framework::Dialogs::DialoguesSystem;

// Counts its disposals and closes.
class CountingDialog : public BaseNoTargetDialog
{
public:
    int disposed = 0;
    int closes = 0;

    // Replaces the inherited Dispose with a bare count, so that a second disposal would show as 2.
    void Dispose() override { ++disposed; }

protected:
    void Awake() override
    {
        // The base is woken before its Close event is used. The listener captures `this`, so it is
        // tied to the dialog and ends with it.
        BaseNoTargetDialog::Awake();
        Close().AddListener([this] { ++closes; }).AddTo(*this);
    }
};

// The registry keeps one instance and looks up one template per type, so dialogs that behave alike
// still need a class each.
class FirstDialog final : public CountingDialog
{
};
class SecondDialog final : public CountingDialog
{
};
class GuardedDialog final : public CountingDialog
{
};
// Has no template in the fixture's map, so loading it fails.
class MissingDialog final : public CountingDialog
{
};

// A dialog with a model that stays active after its hide until told otherwise (its animation).
class ModelDialog final : public BaseTargetDialog<std::string>
{
public:
    // Keeps the last model given to Show, even after a hide has emptied Model().
    std::string shown;

    // The copy into `shown` comes first because the target is moved into the base call. The object
    // is activated here, and nothing in this class deactivates it on a hide.
    Platform::Task<> Show(std::string target) override
    {
        shown = target;
        auto task = BaseTargetDialog::Show(std::move(target));
        GetGameObject().SetActive(true);
        return task;
    }
    const std::string& Model() const { return Target(); }
};

// `setUp` runs after the component is added, so it can set fields or add further components to the
// same object. It is captured by copy because the template outlives this call, and an empty
// function is skipped.
template <typename T>
TypedTemplate<T> DialogTemplate(const std::string& name, std::function<void(T&)> setUp = {})
{
    return TypedTemplate<T>(Template::WithTransform<RectTransform>(name,
                                                                   [setUp](GameObject& root)
                                                                   {
                                                                       auto& dialog = root.AddComponent<T>();
                                                                       if (setUp)
                                                                           setUp(dialog);
                                                                   }));
}

inline Template CanvasTemplate()
{
    return Template::WithTransform<RectTransform>("DialogCanvas",
                                                  [](GameObject& root) { root.AddComponent<Canvas>(); });
}

class DialogTest : public testing::Test
{
protected:
    Platform::DI::DiContainer container;
    Support::EngineLoop loop;
    Support::LogCapture logs;
    std::shared_ptr<DialoguesPrefabMap> prefabs = std::make_shared<DialoguesPrefabMap>();
    std::shared_ptr<DialoguesSystem> dialogs;
    // Error lines containing one of these texts are expected; any other fails the test.
    std::vector<std::string> expectedErrors;

    // A text matches anywhere in the line, and warnings or plain log lines are ignored. An
    // expected text that never turns up does not fail the test, so a test that needs the error
    // must count it with CountLogged.
    void TearDown() override
    {
        for (const auto& line : logs.Lines())
        {
            if (line.type != Platform::LogType::Error && line.type != Platform::LogType::Exception)
                continue;
            bool expected = false;
            for (const auto& text : expectedErrors)
                expected = expected || line.text.find(text) != std::string::npos;
            EXPECT_TRUE(expected) << line.text;
        }
    }

    DialogTest()
    {
        loop.Scenes().SetRootContainer(&container);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        // Tests change this list by position: the first entry is FirstDialog's and the last is
        // ModelDialog's, so a new template belongs between them.
        prefabs->prefabs = {
            DialogPrefab::Of(DialogTemplate<FirstDialog>("First")),
            DialogPrefab::Of(DialogTemplate<SecondDialog>("Second")),
            DialogPrefab::Of(DialogTemplate<GuardedDialog>("Guarded", [](GuardedDialog& d)
                                                           { d.ignoreNavigation = true; })),
            DialogPrefab::Of(DialogTemplate<ModelDialog>("Model")),
        };
    }

    // Binds the logger and the presenter builder, runs the installer, then `bind` for more.
    void Start(const std::function<void(Platform::DI::DiContainer&)>& bind = {})
    {
        // The installer's bindings come after these two, and `bind` runs after the installer but
        // before the container starts, so extra bindings are there when the container makes its
        // objects.
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        auto installer = std::make_shared<Framework::Dialogs::SettingsDialogSystemInstaller>();
        installer->settings = prefabs;
        installer->canvasPrefab = CanvasTemplate();
        container.Install(*installer);
        if (bind)
            bind(container);
        container.Start();
        dialogs = container.Resolve<DialoguesSystem>();
    }

    // Loads the dialog if the registry has none yet, and adds an entry to the open popup list on
    // every call, so each use raises OpenPopupCount by one. The load has to finish without a step
    // of the loop. For a type without a template, Result() throws.
    template <typename T> T& Got()
    {
        auto task = dialogs->Get<T>();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return *task.Result();
    }

    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    int CountLogged(const std::string& text) const
    {
        int count = 0;
        for (const auto& line : logs.Lines())
            count += line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

} // namespace DialogTests
