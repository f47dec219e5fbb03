/*
 * Runs the gtest suite with the global resets applied around each test.
 */
#include <gtest/gtest.h>

#include "Platform/Core/MainThread.h"
#include "Support/GlobalResets.h"

namespace
{
class ResetListener : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { Support::RunGlobalResets(); }
    void OnTestEnd(const testing::TestInfo&) override { Support::RunGlobalResets(); }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    Platform::MainThread::Bind();
    // The listener list takes ownership and deletes the object, so it must come from new.
    testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}
