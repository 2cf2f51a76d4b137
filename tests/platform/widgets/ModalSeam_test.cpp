/*
 * Exercises the modal helpers two ways. With no answers installed, they open real QMessageBoxes,
 * which OnNextBox answers from inside their modal loop. With answer callbacks installed, the
 * callbacks supply the result. Each test clears the answers first so one test's callbacks cannot
 * reach the next.
 */
#include "platform/widgets/ModalSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs `answer` on the message box the program opens, from inside its modal loop.
void OnNextBox(std::function<void(QMessageBox*)> answer)
{
    // A zero-delay single shot fires only once an event loop runs, here the modal loop started by
    // the call that follows, so activeModalWidget is the program's box by then.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(box);
    });
}

} // namespace

TEST(ModalSeam, MessageBoxesShowTheirKind)
{
    modal::ClearAnswers();
    const std::pair<modal::MessageKind, QMessageBox::Icon> kinds[] = {
        {modal::MessageKind::Information, QMessageBox::Information},
        {modal::MessageKind::Plain, QMessageBox::NoIcon},
        {modal::MessageKind::Error, QMessageBox::Critical},
    };
    for (const auto& [kind, icon] : kinds) {
        // Question is an icon none of the cases expect, so a callback that never ran fails the
        // comparison.
        QMessageBox::Icon seen = QMessageBox::Question;
        QString text;
        OnNextBox([&](QMessageBox* box) {
            seen = box->icon();
            text = box->text();
            box->accept();
        });
        modal::ShowMessage(nullptr, QStringLiteral("Editor"), QStringLiteral("Check Time Out!"), kind);
        EXPECT_EQ(seen, icon);
        EXPECT_EQ(text, QStringLiteral("Check Time Out!"));
    }
}

TEST(ModalSeam, QuestionsAnsweredByTheUserOrByATest)
{
    modal::ClearAnswers();
    for (const auto& [button, yes] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        // Structured bindings cannot be captured directly before C++20, hence the init-capture of
        // button.
        OnNextBox([button = button](QMessageBox* box) { box->button(button)->click(); });
        EXPECT_EQ(modal::Ask(nullptr, QStringLiteral("Editor"), QStringLiteral("Replace?")), yes);
    }

    // A test that answers only messages sees the question as a message, answered No.
    QStringList seen;
    modal::SetMessageAnswer([&](const QString&, const QString& text) { seen << text; });
    EXPECT_FALSE(modal::Ask(nullptr, QStringLiteral("Editor"), QStringLiteral("Replace?")));
    EXPECT_EQ(seen, QStringList{QStringLiteral("Replace?")});
    // Once a question answer is installed, Ask returns its result even though the message answer
    // is still set.
    modal::SetQuestionAnswer([](const QString&, const QString&) { return true; });
    EXPECT_TRUE(modal::Ask(nullptr, QStringLiteral("Editor"), QStringLiteral("Replace?")));
    // Clearing at the end keeps callbacks that capture this test's locals by reference from
    // outliving them.
    modal::ClearAnswers();
}

TEST(ModalSeam, AQuestionsButtonsReadAsTheCallerSays)
{
    modal::ClearAnswers();
    QStringList buttons;
    OnNextBox([&](QMessageBox* box) {
        buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        // No is the default button, so a box dismissed with Enter would answer No.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(modal::Ask(nullptr, QStringLiteral("编辑器"), QStringLiteral("替换?"), QStringLiteral("是"),
                           QStringLiteral("否")));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("是"), QStringLiteral("否")}));

    // A test may see them too.
    QStringList seen;
    // This overload also receives the two button captions, so a test can check which words the
    // user would have been offered.
    modal::SetQuestionAnswer([&](const QString&, const QString&, const QString& yes, const QString& no) {
        seen << yes << no;
        return false;
    });
    EXPECT_FALSE(modal::Ask(nullptr, QStringLiteral("Editor"), QStringLiteral("Replace?"), QStringLiteral("Y"),
                            QStringLiteral("N")));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Y"), QStringLiteral("N")}));
    modal::ClearAnswers();
}
