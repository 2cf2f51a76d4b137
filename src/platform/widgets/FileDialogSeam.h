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

} // namespace filedialog
