#include "platform/widgets/ModalSeam.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace modal {
namespace {
DialogAnswer g_dialogAnswer;
MessageAnswer g_messageAnswer;
// Dialogs whose exec() is on the stack, innermost last.
std::vector<QPointer<QDialog>> g_running;

bool IsRunning(const QDialog* dialog)
{
    return std::any_of(g_running.begin(), g_running.end(), [dialog](const QPointer<QDialog>& d) { return d == dialog; });
}
} // namespace

void SetDialogAnswer(DialogAnswer answer) { g_dialogAnswer = std::move(answer); }
void SetMessageAnswer(MessageAnswer answer) { g_messageAnswer = std::move(answer); }

void ClearAnswers()
{
    g_dialogAnswer = nullptr;
    g_messageAnswer = nullptr;
}

int ShowModal(QDialog* dialog)
{
    if (dialog == nullptr)
        return QDialog::Rejected;
    if (g_dialogAnswer) {
        // Copy: the answer may replace itself.
        DialogAnswer answer = g_dialogAnswer;
        if (!dialog->isVisible())
            dialog->show();
        const int result = answer(dialog);
        if (result == kLeaveOpen)
            return result;
        if (dialog->isVisible())
            dialog->done(result);
        return result;
    }
    if (IsRunning(dialog)) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        return kShownInPlace;
    }
    g_running.emplace_back(dialog);
    const int result = dialog->exec();
    std::erase_if(g_running, [dialog](const QPointer<QDialog>& d) { return d.isNull() || d == dialog; });
    return result;
}

void ShowMessage(QWidget* parent, const QString& title, const QString& text)
{
    if (g_messageAnswer) {
        MessageAnswer answer = g_messageAnswer;
        answer(title, text);
        return;
    }
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

} // namespace modal
