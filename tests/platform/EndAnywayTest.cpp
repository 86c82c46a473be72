#include "platform/EndAnyway.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs `body` in a child process and returns how it ended: its exit status,
// or -1 if it is still running after a minute (and is then killed).
template <typename Body>
int ChildStatus(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(99);
    }
    for (int tries = 0; tries < 600; ++tries) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(100ms);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

TEST(EndAnyway, AStalledEndingEndsWithTheProgramsCode) {
    EXPECT_EQ(ChildStatus([] {
                  platform::EndAnywayAfter(1s, 7);
                  // Stalled for good, as a deadlocked teardown is.
                  for (;;) pause();
              }),
              7);
}

TEST(EndAnyway, AnEndingThatCompletesKeepsItsOwnCode) {
    EXPECT_EQ(ChildStatus([] {
                  platform::EndAnywayAfter(30s, 7);
                  std::exit(3);
              }),
              3);
}

}  // namespace
