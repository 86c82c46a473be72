#pragma once
// How the program's own widgets present themselves to assistive technology
// (screen readers): the board as a canvas of cells, the counters with their
// values, the credit lines as text, the options with their hints, the edit
// boxes with their labels and whole texts, "Pause" as a toggle, the custom
// game dialog as a dialog, and containers that list only what is shown.

namespace ui {

// Makes Qt ask this program first for the accessible interface of each of
// its objects. Call once the application object exists; more calls do
// nothing.
void InstallAccessibility();

}  // namespace ui
