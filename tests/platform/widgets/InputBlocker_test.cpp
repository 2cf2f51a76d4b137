/*
 * Builds a form with a button, a line edit, a slider and a Ctrl+T shortcut action. It sends the
 * same mouse, key, shortcut and wheel input twice, once with an InputBlocker in scope and once
 * after it is destroyed. It then compares the click and trigger counters, the edit's text and the
 * slider's value between the two runs.
 */
#include "platform/widgets/InputBlocker.h"
#include "support/Activation.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

// While a blocker lives, clicks, typing, the wheel and shortcuts change
// nothing and nothing is disabled; once it is gone the same input works.
TEST(InputBlocker, DropsTheUsersInputOnlyWhileItLives)
{
    QWidget form;
    form.resize(300, 120);
    auto* button = new QPushButton(QStringLiteral("Go"), &form);
    button->setGeometry(10, 10, 80, 24);
    auto* edit = new QLineEdit(&form);
    edit->setGeometry(100, 10, 100, 24);
    auto* slider = new QSlider(Qt::Horizontal, &form);
    slider->setGeometry(10, 50, 200, 24);
    slider->setRange(0, 100);
    auto* action = new QAction(&form);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    form.addAction(action);
    int clicks = 0, triggers = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(action, &QAction::triggered, [&] { ++triggers; });
    form.show();
    // The form is activated and the edit focused so that typing lands in the edit and the
    // window-level Ctrl+T shortcut can fire in the unblocked run.
    ASSERT_TRUE(testsupport::Activate(form));
    edit->setFocus();

    auto input = [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QTest::keyClick(edit, Qt::Key_T, Qt::ControlModifier);
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        // The wheel event goes straight to the slider's centre with a vertical angle delta of 120,
        // one standard notch, so the unblocked run must move the value above its starting 0.
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
    };
    {
        // The inner braces bound the blocker's lifetime; its destruction at the closing brace is
        // what lets the second input() through.
        InputBlocker blocker;
        input();
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(triggers, 0);
        EXPECT_EQ(slider->value(), 0);
        EXPECT_TRUE(button->isEnabled() && edit->isEnabled() && slider->isEnabled()) << "nothing greyed out";
    }
    input();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    EXPECT_EQ(triggers, 1);
    EXPECT_GT(slider->value(), 0);
}
