/*
 * Routes modal dialogs, message boxes and questions through one place that a test can answer
 * instead. Each answer setter stores a function in a global, and ClearAnswers empties all of them
 * so the real QDialog and QMessageBox loops run again. The kind-less setters wrap their function,
 * ignoring the kind or the button texts. ShowModal keeps a stack of running dialogs so a dialog
 * already in exec() is raised again, not nested.
 */
#include "platform/widgets/ModalSeam.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace modal {
namespace {
// An empty function here means the real box or loop is used.
DialogAnswer g_dialogAnswer;
MessageKindAnswer g_messageAnswer;
QuestionButtonsAnswer g_questionAnswer;
// Dialogs whose exec() is on the stack, innermost last.
std::vector<QPointer<QDialog>> g_running;

bool IsRunning(const QDialog* dialog)
{
    // Compares pointers only. A deleted dialog's entry reads null and matches nothing.
    return std::any_of(g_running.begin(), g_running.end(), [dialog](const QPointer<QDialog>& d) { return d == dialog; });
}
} // namespace

void SetDialogAnswer(DialogAnswer answer) { g_dialogAnswer = std::move(answer); }

void SetMessageAnswer(MessageAnswer answer)
{
    if (!answer) {
        g_messageAnswer = nullptr;
        return;
    }
    // Adapts a kind-less answer to the stored form, so the kind is dropped.
    g_messageAnswer = [answer = std::move(answer)](const QString& title, const QString& text, MessageKind) {
        answer(title, text);
    };
}

void SetMessageAnswer(MessageKindAnswer answer) { g_messageAnswer = std::move(answer); }
void SetQuestionAnswer(QuestionAnswer answer)
{
    if (!answer) {
        g_questionAnswer = nullptr;
        return;
    }
    // The button texts are discarded, and the wrapped answer sees only title and text.
    g_questionAnswer = [answer = std::move(answer)](const QString& title, const QString& text, const QString&,
                                                    const QString&) { return answer(title, text); };
}

void SetQuestionAnswer(QuestionButtonsAnswer answer) { g_questionAnswer = std::move(answer); }

void ClearAnswers()
{
    g_dialogAnswer = nullptr;
    g_messageAnswer = nullptr;
    g_questionAnswer = nullptr;
}

int ShowModal(QDialog* dialog)
{
    if (dialog == nullptr)
        return QDialog::Rejected;
    if (g_dialogAnswer) {
        // Copy: the answer may replace itself.
        DialogAnswer answer = g_dialogAnswer;
        // The dialog is shown first, so its show handlers have run before the answer sees it.
        if (!dialog->isVisible())
            dialog->show();
        const int result = answer(dialog);
        if (result == kLeaveOpen)
            return result;
        // The answer may already have closed the dialog. Only a visible one is closed with the
        // result.
        if (dialog->isVisible())
            dialog->done(result);
        return result;
    }
    // A second ShowModal while exec() is active further down would start a nested loop, so the
    // dialog is only brought to the front.
    if (IsRunning(dialog)) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        return kShownInPlace;
    }
    // The QPointer turns null if the dialog is deleted during exec(), so the cleanup below removes
    // its entry too.
    g_running.emplace_back(dialog);
    const int result = dialog->exec();
    std::erase_if(g_running, [dialog](const QPointer<QDialog>& d) { return d.isNull() || d == dialog; });
    return result;
}

void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageKind kind)
{
    if (g_messageAnswer) {
        MessageKindAnswer answer = g_messageAnswer;
        answer(title, text, kind);
        return;
    }
    // MessageKind::Plain maps to no icon.
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
        : kind == MessageKind::Error                                 ? QMessageBox::Critical
                                                                     : QMessageBox::NoIcon;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool Ask(QWidget* parent, const QString& title, const QString& text, const QString& yes, const QString& no)
{
    if (g_questionAnswer) {
        QuestionButtonsAnswer answer = g_questionAnswer;
        return answer(title, text, yes, no);
    }
    // Without a question answer, a message answer receives the question as a Plain message and Ask
    // returns No.
    if (g_messageAnswer) {
        MessageKindAnswer answer = g_messageAnswer;
        answer(title, text, MessageKind::Plain);
        return false;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so Enter alone does not confirm.
    box.setDefaultButton(QMessageBox::No);
    if (!yes.isEmpty())
        box.button(QMessageBox::Yes)->setText(yes);
    if (!no.isEmpty())
        box.button(QMessageBox::No)->setText(no);
    return box.exec() == QMessageBox::Yes;
}

} // namespace modal
