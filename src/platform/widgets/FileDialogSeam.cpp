/*
 * Shows the program's open and save file dialogs or, when a test has installed an answerer,
 * returns its answer with no dialog at all. Run chooses between the two. SaveFormed runs the save
 * path, applies the caller's name-forming function to the chosen file, and asks before returning a
 * formed name that points at another existing file.
 */
#include "platform/widgets/FileDialogSeam.h"

#include "platform/widgets/ModalSeam.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace filedialog {
namespace {

Answer& Installed()
{
    // One answerer for the whole process; an empty function means the real dialogs run.
    static Answer answer;
    return answer;
}

// "description|pattern" -> "description (pattern)"
QString QtFilter(const QString& filter)
{
    // Example: "*.prs|*.prs" becomes "*.prs (*.prs)"; a filter without a bar passes unchanged.
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return QStringLiteral("%1 (%2)").arg(filter.left(bar), filter.mid(bar + 1));
}

QString Run(Kind kind, QWidget* parent, const QString& filter, const QString& suffix = QString())
{
    // The answerer gets the filter in the forms' shape, not Qt's.
    if (Installed())
        return Installed()(kind, filter);
    if (kind == Kind::Open)
        return QFileDialog::getOpenFileName(parent, QString(), QString(), QtFilter(filter));
    // Qt's save dialog confirms overwriting by default, after adding the
    // default suffix to a name typed without one.
    QFileDialog dialog(parent, QString(), QString(), QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // An empty suffix adds nothing to a name typed without one.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string when nothing was selected.
    return dialog.selectedFiles().value(0);
}

} // namespace

void SetAnswer(Answer answer) { Installed() = std::move(answer); }
// With the answerer cleared, the real dialogs run again.
void ClearAnswer() { Installed() = nullptr; }
// Open and Save pass no default suffix.
QString Open(QWidget* parent, const QString& filter) { return Run(Kind::Open, parent, filter); }
QString Save(QWidget* parent, const QString& filter) { return Run(Kind::Save, parent, filter); }

QString SaveFormed(QWidget* parent, const QString& filter, const QString& suffix, const NameForm& form,
                   const ReplaceQuestion& question)
{
    const QString chosen = Run(Kind::Save, parent, filter, suffix);
    if (chosen.isEmpty())
        return QString();
    // A null form keeps the chosen path as it stands.
    const QString formed = form ? form(chosen) : chosen;
    // The dialog asked about the chosen name; the file replaced is the formed one.
    if (QFileInfo(formed).absoluteFilePath() != QFileInfo(chosen).absoluteFilePath() && QFileInfo::exists(formed)) {
        // Reached only when the formed path names a different file that already exists; without a
        // parent the question has no title.
        const QString title = parent != nullptr ? parent->window()->windowTitle() : QString();
        // "%1" receives the formed file's name alone, without its folder.
        const QString text = question.text.arg(QDir::toNativeSeparators(QFileInfo(formed).fileName()));
        // Answering No counts as Cancel, so the empty path is returned.
        if (!modal::Ask(parent, title, text, question.yes, question.no))
            return QString();
    }
    return formed;
}

} // namespace filedialog
