#include "platform/widgets/ModalSeam.h"

#include <QDialog>
#include <QMessageBox>

namespace modal {
namespace {
DialogAnswer g_dialogAnswer;
MessageAnswer g_messageAnswer;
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
    return dialog->exec();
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
