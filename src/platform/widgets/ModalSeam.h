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

// A plain box has no icon; an information box shows the information sign, an
// error box the stop sign.
enum class MessageKind { Plain, Information, Error };

// Answers a message box for a test; gets its title and text (and its kind).
using MessageAnswer = std::function<void(const QString& title, const QString& text)>;
using MessageKindAnswer = std::function<void(const QString& title, const QString& text, MessageKind kind)>;
// Answers a Yes/No question for a test: true for Yes. The second kind sees the
// buttons' texts as well (empty for the standard ones).
using QuestionAnswer = std::function<bool(const QString& title, const QString& text)>;
using QuestionButtonsAnswer =
    std::function<bool(const QString& title, const QString& text, const QString& yes, const QString& no)>;

void SetDialogAnswer(DialogAnswer answer);
void SetMessageAnswer(MessageAnswer answer);
void SetMessageAnswer(MessageKindAnswer answer);
void SetQuestionAnswer(QuestionAnswer answer);
void SetQuestionAnswer(QuestionButtonsAnswer answer);
// Back to the real modal loops.
void ClearAnswers();

// The result of ShowModal for a dialog whose modal loop is already running
// further down the stack (even if it was hidden meanwhile): it is shown and
// brought up to date in place, never executed a second time.
constexpr int kShownInPlace = -2;

// ShowModal: runs the dialog modally and returns its result.
int ShowModal(QDialog* dialog);
// A message box with an OK button.
void ShowMessage(QWidget* parent, const QString& title, const QString& text,
                 MessageKind kind = MessageKind::Information);
// A question with Yes and No buttons, No the default; true for Yes. The
// buttons read yes and no, or the standard texts where those are empty. A test
// that answers messages but no questions sees the question as a message and
// it is answered No, so nothing is replaced behind a test's back.
bool Ask(QWidget* parent, const QString& title, const QString& text, const QString& yes = QString(),
         const QString& no = QString());

} // namespace modal
