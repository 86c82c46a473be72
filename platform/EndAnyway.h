#pragma once
// A last resort for an ending that stalls in code that is not ours: called
// once the program's own work is done, it ends the process with `code` if
// the process is still there `delay` later, whatever holds it.
//
// Qt 6.8's Wayland plugin can deadlock while it stops its event threads at
// exit: one thread waits in libwayland for a read that another prepared and
// then gave up. Everything is saved by then; only the ending is left.

#include <chrono>

namespace platform {

void EndAnywayAfter(std::chrono::seconds delay, int code);

}  // namespace platform
