#include "platform/widgets/ExitEdit.h"
#include "support/Activation.h"

#include <QLineEdit>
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
    EXPECT_TRUE(exits.isEmpty()) << "the window lost activation only";

    ASSERT_TRUE(testsupport::Activate(form));
    EXPECT_TRUE(frequency->hasFocus());
    QTest::keyClick(frequency, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, QStringList{QStringLiteral("15")}) << "Tab to another control";

    QTest::mouseClick(frequency, Qt::LeftButton);
    QTest::keyClicks(frequency, QStringLiteral("0"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, (QStringList{QStringLiteral("15"), QStringLiteral("150")})) << "a click on another control";
}
