#pragma once

// Shared by the two lock dialogs: the password box (four characters, upper
// case, masked, no input method) and the four bytes a password travels as.

#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QWidget;

namespace password {

constexpr int kLength = 4;

// Both lock dialogs are 260 x 150 with the box and its caption in one place.
QLineEdit* MakeBox(QWidget* parent);
QLabel* MakeCaption(QWidget* parent);
// The first four bytes of the text in GBK; a shorter text is followed by NUL
// bytes.
std::string Bytes(const QString& text);

// The password the lock set-up offers, a setting of the program
// ("Lock/DefaultPassword" in TOLVEN88/editor), "9461" unless changed.
QString DefaultLockPassword();
void SetDefaultLockPassword(const QString& text);
// Reads and writes the settings in this INI file instead (empty: the user's
// settings).
void UseSettingsFile(const QString& iniPath);

} // namespace password
