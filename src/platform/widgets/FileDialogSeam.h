#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's open and save file dialogs. A test installs an answerer that
// returns a path (or an empty one for Cancel) at once, without a dialog.
namespace filedialog {

enum class Kind { Open, Save };
// filter: "pattern|pattern" as the forms name it, e.g. "*.prs|*.prs".
using Answer = std::function<QString(Kind kind, const QString& filter)>;

void SetAnswer(Answer answer);
void ClearAnswer();

// The chosen path, or an empty string on Cancel. The save dialog asks before
// it overwrites an existing file.
QString Open(QWidget* parent, const QString& filter);
QString Save(QWidget* parent, const QString& filter);

// The save dialog for a file whose name is formed from the chosen one (a
// suffix added or replaced). The dialog adds `suffix` to a name typed without
// one before it confirms overwriting; when the formed name still differs from
// the chosen one and that file exists, the user is asked about the file that
// will really be written, and No counts as Cancel. The formed path, or an
// empty string on Cancel.
using NameForm = std::function<QString(const QString& chosen)>;
// The texts of that question, in the user's language: "%1" in text stands
// for the file's name; empty buttons read the standard Yes and No.
struct ReplaceQuestion {
    QString text;
    QString yes;
    QString no;
};
QString SaveFormed(QWidget* parent, const QString& filter, const QString& suffix, const NameForm& form,
                   const ReplaceQuestion& question);

} // namespace filedialog
