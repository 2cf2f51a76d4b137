#include "platform/widgets/DropDownList.h"
#include "support/TestWait.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The fitted font reaches the opened list too, although a font change no
// longer builds the popup; and lists alike in items and width fit alike.
TEST(DropDownList, FittedFontShowsInTheOpenedListAndRepeatsForTwins)
{
    QWidget form;
    form.resize(300, 100);
    const QStringList names{QStringLiteral("Peaking EQ"), QStringLiteral("Low Shelf"), QStringLiteral("Hi Shelf")};
    auto* first = new DropDownList(&form);
    auto* twin = new DropDownList(&form);
    for (auto* list : {first, twin}) {
        list->SetItems(names);
        list->setGeometry(10, 10, 70, 22);
        list->FitFontToItems(14);
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, testsupport::kMustHappenMs));

    const int fitted = QFontInfo(first->font()).pixelSize();
    EXPECT_LT(fitted, 14);
    EXPECT_EQ(QFontInfo(twin->font()).pixelSize(), fitted);
    for (const QString& name : names)
        EXPECT_LE(first->TextWidth(name), first->TextRoom()) << name.toStdString();

    first->showPopup();
    EXPECT_EQ(QFontInfo(first->view()->font()).pixelSize(), fitted);
    first->hidePopup();
}
