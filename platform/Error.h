#pragma once
// The error raised by a platform call (a store operation, a text-to-integer
// conversion). Nothing in the game catches it: it ends the event handler and
// reaches the program's one error report.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Puts `arg` in place of the first "%s" of `format`.
std::string FormatMessage(std::string_view format, std::string_view arg);

}  // namespace platform
