#pragma once
// Keys that reach what otherwise only the mouse reaches, without changing
// any caption: F10 opens a window's first menu, and Enter presses the
// focused button even where no button is the default.

class QMainWindow;
class QPushButton;

namespace ui {

// F10 in `window` opens the first menu of its menu bar, from where the
// arrow keys walk the menus.
void OpenFirstMenuWithF10(QMainWindow& window);

// Enter and Return press `button` while it has the focus, as Space does.
void PressOnEnter(QPushButton* button);

}  // namespace ui
