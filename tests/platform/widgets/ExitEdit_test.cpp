/*
 * Two tests drive an ExitEdit on a real, shown form. The first moves activation to a second
 * top-level window and back, then moves focus by Tab and by a click, recording the text at each
 * OnExit. The second sets a length limit of 7 while code shows a longer text. It then puts text in
 * by an input-method commit, a drop and the context menu's Paste, checking that each is taken
 * whole only when the result fits.
 */
#include "platform/widgets/ExitEdit.h"
#include "support/Activation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A value half typed stays in its box while the window loses activation
// (Alt-Tab, a dialog opening); leaving the box for another control is the exit.
TEST(ExitEdit, WindowDeactivationIsNoExitButLeavingTheBoxIs)
{
    QWidget form;
    form.resize(300, 100);
    auto* frequency = new ExitEdit(&form);
    frequency->setGeometry(10, 10, 100, 24);
    auto* other = new QLineEdit(&form);
    other->setGeometry(150, 10, 100, 24);
    QStringList exits;
    // The exit records the text as it stands at that moment, so the list shows both when exits
    // happen and what had been typed.
    frequency->OnExit = [&](QObject*) { exits << frequency->text(); };
    QWidget elsewhere;
    elsewhere.resize(100, 100);

    form.show();
    ASSERT_TRUE(testsupport::Activate(form));
    QTest::mouseClick(frequency, Qt::LeftButton);
    ASSERT_TRUE(frequency->hasFocus());
    QTest::keyClicks(frequency, QStringLiteral("15"));

    elsewhere.show();
    ASSERT_TRUE(testsupport::Activate(elsewhere));
    // Activating the other window takes activation from the form but is not an exit.
    EXPECT_TRUE(exits.isEmpty()) << "the window lost activation only";

    ASSERT_TRUE(testsupport::Activate(form));
    EXPECT_TRUE(frequency->hasFocus());
    QTest::keyClick(frequency, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, QStringList{QStringLiteral("15")}) << "Tab to another control";

    QTest::mouseClick(frequency, Qt::LeftButton);
    // The click puts the cursor at the end of "15", so typing "0" makes the second exit record
    // "150".
    QTest::keyClicks(frequency, QStringLiteral("0"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, (QStringList{QStringLiteral("15"), QStringLiteral("150")})) << "a click on another control";
}

// A box's length limit holds however the user puts text in, also while it
// shows a longer text set from code: an input-method commit, a drop and the
// context menu's Paste that would overflow are refused whole, and take effect
// when they fit.
TEST(ExitEdit, LengthLimitHoldsForInputMethodDropAndMenuPaste)
{
    QWidget form;
    form.resize(200, 60);
    auto* box = new ExitEdit(&form);
    box->setGeometry(10, 10, 120, 24);
    box->SetMaxLength(7);
    // Text set from code is not held to the limit, so eight characters are shown under a limit of
    // seven.
    box->setText(QStringLiteral("20.16KHz"));
    EXPECT_EQ(box->text(), QStringLiteral("20.16KHz")) << "code may write more";
    form.show();

    // An input-method event carrying only a commit string inserts that text at the cursor, as a
    // typed composition would.
    const auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    };
    const auto drop = [&](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint at(box->width() - 2, 12);
        // The enter event goes before the drop, as in a real drag. The drop point near the right
        // edge puts the dropped text at the end.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    };
    const auto menuPaste = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        QMenu* menu = nullptr;
        // The menu opens as a separate top-level widget, so the wait polls for one that is
        // visible.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                    menu = m;
            return menu != nullptr;
        }));
        if (!menu)
            return;
        QAction* paste = nullptr;
        // Paste is found by its text, including the accelerator marker, and triggered directly
        // instead of being clicked.
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        EXPECT_NE(paste, nullptr);
        if (paste)
            paste->trigger();
        menu->close();
    };

    // Eight characters are already shown, so any insertion overflows and all three inputs are
    // refused whole.
    box->setCursorPosition(2);
    commit(QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("20.16KHz"));
    drop(QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("20.16KHz"));
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    menuPaste();
    EXPECT_EQ(box->text(), QStringLiteral("20.16KHz"));

    // From "1234" each input fits: the commit gives "12345", the drop gives "123456" and pasting
    // "5" gives "1234565". That reaches 7, so the next three inputs would each make 8 and are
    // refused.
    box->setText(QStringLiteral("1234"));
    box->setCursorPosition(4);
    commit(QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("12345"));
    drop(QStringLiteral("6"));
    EXPECT_EQ(box->text(), QStringLiteral("123456"));
    menuPaste();
    EXPECT_EQ(box->text(), QStringLiteral("1234565"));
    commit(QStringLiteral("8"));
    drop(QStringLiteral("8"));
    menuPaste();
    EXPECT_EQ(box->text(), QStringLiteral("1234565"));
}
