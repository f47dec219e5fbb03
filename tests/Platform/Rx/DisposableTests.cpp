/*
 * Checks, by counting runs and logging names, that dispose actions run once and in order, and that
 * containers already disposed dispose whatever they are given later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/SerialDisposable.h"

using namespace Platform::Rx;

TEST(Disposable, CreateRunsOnceAcrossCopiesAndReentry)
{
    int runs = 0;
    // Declared before it is assigned, so the action can capture it and dispose its own handle
    // while running.
    Disposable handle;
    handle = Disposable::Create([&] {
        ++runs;
        handle.Dispose();
    });
    Disposable copy = handle;
    copy.Dispose();
    handle.Dispose();
    EXPECT_EQ(runs, 1);
    Disposable::Empty().Dispose();
}

TEST(CompositeDisposable, DisposesItemsAndLaterAdditions)
{
    std::vector<std::string> log;
    // The name is captured by copy because the parameter is gone when the action runs.
    auto item = [&](std::string name) { return Disposable::Create([&log, name] { log.push_back(name); }); };

    CompositeDisposable group;
    group.Add(item("a"));
    group.Add(item("b"));
    // Clear disposes the items but leaves the group open, so "c" is held until Dispose.
    group.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(group.IsDisposed());

    group.Add(item("c"));
    // An item that adds to the group while the group is disposed: the addition is disposed at once.
    group.Add(Disposable::Create([&] { group.Add(item("added while disposing")); }));
    group.Dispose();
    group.Add(item("d"));
    group.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "added while disposing", "d"}));
    EXPECT_EQ(group.Count(), 0u);
}

TEST(SerialDisposable, ReplacingDisposesThePreviousOne)
{
    std::vector<std::string> log;
    auto item = [&](std::string name) { return Disposable::Create([&log, name] { log.push_back(name); }); };

    SerialDisposable serial;
    serial.SetDisposable(item("first"));
    serial.SetDisposable(item("second"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    serial.Dispose();
    // The slot has ended: "third" is disposed on arrival and nothing is stored.
    serial.SetDisposable(item("third"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(serial.Disposable().Get(), nullptr);
}
