#pragma once

class QWidget;

// Where a form opens, as the forms' Position names it. The position is taken
// each time the form is shown (IsFormShow), with the form's size at that
// moment; a form the user moved opens at its place again on the next show, and
// one brought back from the task bar stays where it was. A corner that would
// lie above or left of the area centred on is moved onto it, so the title bar
// stays reachable on a small screen.
enum class TPosition {
    poDesigned,       // where the form's own code or the window system puts it
    poScreenCenter,   // centred on the screen the form is on
    poDesktopCenter,  // centred on the whole desktop (every screen together)
    poMainFormCenter, // centred on the window the form belongs to
};

// Sets a top-level form's position (a child widget is left alone).
void SetFormPosition(QWidget* form, TPosition position);
TPosition FormPosition(const QWidget* form);
