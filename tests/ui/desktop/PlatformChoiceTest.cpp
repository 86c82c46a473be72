// The platform chosen at start-up from what the Wayland compositor offers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ui/desktop/PlatformChoice.h"

namespace {

using ui::ChoosePlatform;
using ui::WaylandOffer;

// One table pins down the decision itself, and one test runs the start-up path against the real
// process environment. Each row hands an optional offer and an X flag to ChoosePlatform and
// compares the optional string that comes back, where an empty optional stands for leaving the
// choice to Qt. The start-up test wraps its variables in ScopedEnv, so they are back as they were
// when it ends.
struct Case {
    const char* what;
    std::optional<WaylandOffer> offer;
    bool haveXDisplay;
    std::optional<std::string> expected;
};

class PlatformChoiceTest : public testing::TestWithParam<Case> {};

TEST_P(PlatformChoiceTest, FollowsWhatTheCompositorOffers) {
    const Case& c = GetParam();
    EXPECT_EQ(ChoosePlatform(c.offer, c.haveXDisplay), c.expected) << c.what;
}

// Without X the answer is plain "wayland", even with no frames. With X, either frames or a scale
// above 1 is enough for "wayland;xcb": {false, 2} gets it, {false, 1} gets "xcb".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformChoiceTest,
    testing::Values(
        Case{"no Wayland compositor: Qt's own choice", std::nullopt, true, std::nullopt},
        Case{"no Wayland compositor and no X display", std::nullopt, false, std::nullopt},
        Case{"no frames from the compositor, X at hand", WaylandOffer{false, 1}, true, "xcb"},
        Case{"frames from the compositor", WaylandOffer{true, 1}, true, "wayland;xcb"},
        Case{"no frames but a scaled output", WaylandOffer{false, 2}, true, "wayland;xcb"},
        Case{"frames and a scaled output", WaylandOffer{true, 3}, true, "wayland;xcb"},
        Case{"no frames and nowhere else to go", WaylandOffer{false, 1}, false, "wayland"},
        Case{"frames, no X display", WaylandOffer{true, 1}, false, "wayland"}));

// Environment variables set for one test and put back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change below, since setenv and unsetenv may invalidate the pointer
        // from getenv. An empty old_ means the variable was unset, which differs from set to "".
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlatformChoiceStart, WithoutACompositorToAskNothingIsSet) {
    ScopedEnv platform("QT_QPA_PLATFORM", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", "/nonexistent");
    // The cast gives both list elements one type, without which the list would not compile.
    for (const char* display : {static_cast<const char*>(nullptr), "tarnhollow-no-such-compositor"}) {
        ScopedEnv wayland("WAYLAND_DISPLAY", display);
        char program[] = "tarnhollow";
        char* argv[] = {program, nullptr};
        ui::ChoosePlatformForDesktop(1, argv);
        EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr) << (display ? display : "unset");
    }
}

}  // namespace
