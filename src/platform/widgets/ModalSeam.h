#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// Every modal show and message box of the program goes through here. The
// program runs QDialog::exec(); a test installs an answerer that records the
// show and returns a result at once, without a nested event loop.
namespace modal {

// Answers ShowModal for a test. The dialog has been shown (its show handler
// ran) when the answer is called. Return the result code to close it with, or
// kLeaveOpen to leave it open without waiting (a scan that closes itself).
using DialogAnswer = std::function<int(QDialog* dialog)>;
constexpr int kLeaveOpen = -1;
// Answers a message box for a test; gets its title and text.
using MessageAnswer = std::function<void(const QString& title, const QString& text)>;

void SetDialogAnswer(DialogAnswer answer);
void SetMessageAnswer(MessageAnswer answer);
// Back to the real modal loops.
void ClearAnswers();

// The result of ShowModal for a dialog whose modal loop is already running
// further down the stack (even if it was hidden meanwhile): it is shown and
// brought up to date in place, never executed a second time.
constexpr int kShownInPlace = -2;

// ShowModal: runs the dialog modally and returns its result.
int ShowModal(QDialog* dialog);
// A message box with an OK button.
void ShowMessage(QWidget* parent, const QString& title, const QString& text);

} // namespace modal
