// Work put off until a window is on the screen: run once, after the window
// is exposed and never before; at the latest time for a window that never
// is; never for a window that is gone.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "ui/windows/OnceOnScreen.h"

namespace {

TEST(OnceOnScreenTest, RunsOnceAfterTheFirstExposureAndNotBefore) {
    QWidget window;
    window.resize(120, 80);
    window.show();
    int runs = 0;
    bool exposedWhenRun = false;
    ui::OnceOnScreen(window, [&] {
        ++runs;
        exposedWhenRun = window.windowHandle()->isExposed();
    });
    EXPECT_EQ(runs, 0) << "run from the event loop, not at once";

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(exposedWhenRun);

    // Exposed again, and past the latest time: still once.
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(1100);
    EXPECT_EQ(runs, 1);
}

TEST(OnceOnScreenTest, AWindowNeverExposedGetsItsWorkAtTheLatestTime) {
    QWidget window;  // never shown
    int runs = 0;
    ui::OnceOnScreen(window, [&] { ++runs; }, 500);
    QTest::qWait(20);
    EXPECT_EQ(runs, 0) << "not before the latest time";
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST(OnceOnScreenTest, AWindowGoneBeforeItsWorkRunsTakesTheWorkWithIt) {
    auto window = std::make_unique<QWidget>();
    window->show();
    int runs = 0;
    ui::OnceOnScreen(*window, [&] { ++runs; }, 30);
    window.reset();
    QTest::qWait(100);
    EXPECT_EQ(runs, 0);
}

}  // namespace
