#include "platform/widgets/FileDialogSeam.h"

#include <QFileDialog>

namespace filedialog {
namespace {

Answer& Installed()
{
    static Answer answer;
    return answer;
}

// "description|pattern" -> "description (pattern)"
QString QtFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return QStringLiteral("%1 (%2)").arg(filter.left(bar), filter.mid(bar + 1));
}

QString Run(Kind kind, QWidget* parent, const QString& filter)
{
    if (Installed())
        return Installed()(kind, filter);
    if (kind == Kind::Open)
        return QFileDialog::getOpenFileName(parent, QString(), QString(), QtFilter(filter));
    // Qt's save dialog confirms overwriting by default.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), QtFilter(filter));
}

} // namespace

void SetAnswer(Answer answer) { Installed() = std::move(answer); }
void ClearAnswer() { Installed() = nullptr; }
QString Open(QWidget* parent, const QString& filter) { return Run(Kind::Open, parent, filter); }
QString Save(QWidget* parent, const QString& filter) { return Run(Kind::Save, parent, filter); }

} // namespace filedialog
