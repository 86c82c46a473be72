#pragma once
// The program's name as its windows and message boxes carry it.

namespace ui {

// The caption of the main window and of every message box of the program.
inline const char* const kProgramTitle = "[KH]-Tarnhollow";

}  // namespace ui
