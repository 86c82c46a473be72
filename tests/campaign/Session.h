/*
 * RunSession joins an optional launcher, the STORE_SESSION program and its steps into one command,
 * and Run forks it with a pipe each for standard output and standard error. Run collects both
 * streams until they end, killing a child that outlasts the limit, then reaps it and records how
 * it ended. Parse turns the collected output into boxes and close counts, so a caller gets the raw
 * text and its parsed form in one Session.
 */
#pragma once
// Runs store_session, the program's main window scripted step by step, as a
// program of its own, and reads back what it showed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace campaign {

struct Box {
    std::string icon;  // "error", "warning" or "plain"
    std::string text;
    std::vector<std::string> details;
};

// After an exit with code 77, status is 77 and signal stays 0; after a SIGKILL, status stays -1
// and signal is 9.
struct Session {
    bool finished = false;  // ended by itself within the time allowed
    int status = -1;        // exit code, when it exited
    int signal = 0;         // the signal that ended it, if any
    std::string out;
    std::string err;
    std::vector<Box> boxes;
    int refusedCloses = 0;
    int acceptedCloses = 0;
    bool ended = false;  // reached the program's end

    std::string Describe() const { return "output:\n" + out + "errors:\n" + err; }
};

// Lines of other forms, such as "prompt", are skipped here but stay in out.
inline Session Parse(Session session) {
    std::istringstream lines(session.out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("box ", 0) == 0) {
            // In "box error Failed to save" the search from 4 finds the space at 9, so the icon is
            // the 5 characters "error" and the text starts at 10, keeping its own spaces.
            const auto space = line.find(' ', 4);
            session.boxes.push_back({line.substr(4, space - 4), line.substr(space + 1), {}});
        } else if (line.rfind("detail ", 0) == 0 && !session.boxes.empty()) {
            session.boxes.back().details.push_back(line.substr(7));
        } else if (line == "close refused") {
            ++session.refusedCloses;
        } else if (line == "close accepted") {
            ++session.acceptedCloses;
        } else if (line == "end") {
            session.ended = true;
        }
    }
    return session;
}

// Runs `command` with `env` added (NAME=value each), for at most `limit`.
inline Session Run(const std::vector<std::string>& command, const std::vector<std::string>& env,
                   std::chrono::seconds limit = std::chrono::seconds(90)) {
    int out[2];
    int err[2];
    // Close-on-exec keeps the original pipe ends out of the started program; the copies dup2 makes
    // as 1 and 2 lack the flag and survive. If a pipe fails, the caller gets a Session with
    // finished false.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // putenv keeps the pointer itself, so the strings in env must last until the exec.
        for (const std::string& each : env) ::putenv(const_cast<char*>(each.c_str()));
        std::vector<char*> argv;
        for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Session session;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    bool killed = false;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // After the kill the loop goes on, so output already in the pipes is still collected.
        if (left.count() <= 0 && !killed) {
            ::kill(child, SIGKILL);  // our own child, hung
            killed = true;
        }
        if (::poll(fds, 2, killed ? 1000 : static_cast<int>(left.count())) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // A hang-up also sets revents; read then returns what is left, and 0 at the end.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                ::close(fds[i].fd);
                // poll ignores negative descriptors, so the other stream can go on alone.
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? session.out : session.err).append(buffer, static_cast<std::size_t>(got));
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crash within the limit still counts as finished; signal tells it apart.
    session.finished = !killed;
    if (WIFEXITED(status)) session.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) session.signal = WTERMSIG(status);
    return Parse(session);
}

// A session with its store below `config` (XDG_CONFIG_HOME).
inline Session RunSession(const std::filesystem::path& config, const std::vector<std::string>& steps,
                          const std::vector<std::string>& before = {}) {
    std::vector<std::string> command = before;
    command.push_back(STORE_SESSION);
    command.insert(command.end(), steps.begin(), steps.end());
    return Run(command, {"XDG_CONFIG_HOME=" + config.string()});
}

}  // namespace campaign
