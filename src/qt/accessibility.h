#pragma once
// What a screen reader (through the desktop's accessibility bus) reads of the game's own
// widgets, which Qt knows only as plain widgets: a window is a window named by its title, a label
// static text named by its whole text, a picture a graphic and a group box a grouping, each named
// as the design names it, a gauge a progress bar with its value, and a button a button that a
// screen reader presses as a click would. The message boxes are Qt's own and read as such.

namespace qt {

// Teaches Qt's accessibility the game's widgets; once per program, before the first window.
void install_accessibility();

}  // namespace qt
