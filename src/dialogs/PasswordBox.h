#pragma once

// Shared by the two lock dialogs: the password box (four characters, upper
// case, no input method) and the four bytes a password travels as.

#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QWidget;

namespace password {

constexpr int kLength = 4;

// The set-up shows the new password as typed, so that a slip is seen before
// it locks the unit; the unlock prompt masks what is typed.
enum class Echo { Clear, Masked };

// Both lock dialogs are 260 x 150 with the box and its caption in one place.
QLineEdit* MakeBox(QWidget* parent, Echo echo);
QLabel* MakeCaption(QWidget* parent);
// The first four bytes of the text in GBK; a shorter text is followed by NUL
// bytes.
std::string Bytes(const QString& text);

// The password the lock set-up offers at every show.
inline constexpr char kOffered[] = "9461";

} // namespace password
