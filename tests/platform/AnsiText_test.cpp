#include "platform/AnsiText.h"

#include <gtest/gtest.h>

TEST(AnsiText, AsciiAndChineseRoundTrip)
{
    EXPECT_EQ(WideToAnsi(QStringLiteral("Out1")), QByteArray("Out1"));
    const QString chinese = QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"); // 中文
    const QByteArray gbk = WideToAnsi(chinese);
    EXPECT_EQ(gbk, QByteArray("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(AnsiToWide(gbk), chinese);
    EXPECT_EQ(AnsiToWide(WideToAnsi(QStringLiteral("Mic ") + chinese)), QStringLiteral("Mic ") + chinese);
}

TEST(AnsiText, EmptyAndUnmappableText)
{
    const QByteArray empty = WideToAnsi(QString());
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(empty.constData()[0], '\0'); // still a terminated buffer
    // A character without a GBK form becomes the default character.
    EXPECT_EQ(WideToAnsi(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
    // A lone lead byte at the end decodes to '?' instead of being lost or over-read.
    EXPECT_EQ(AnsiToWide(QByteArray("ab\xD6", 3)), QStringLiteral("ab?"));
}

TEST(AnsiText, FieldsAreCutOnWholeCharactersAndPadded)
{
    EXPECT_EQ(AnsiField(QStringLiteral("In1"), 8), QByteArray("In1\0\0\0\0\0", 8));
    EXPECT_EQ(AnsiField(QStringLiteral("Conference"), 8), QByteArray("Conferen"));
    // 7 ASCII bytes leave one byte: the double-byte character does not fit.
    const QString mixed = QStringLiteral("Speaker") + QString::fromUtf8("\xE4\xB8\xAD");
    EXPECT_EQ(AnsiField(mixed, 8), QByteArray("Speaker\0", 8));
    EXPECT_EQ(AnsiField(mixed, 9), QByteArray("Speaker\xD6\xD0"));
    // The field reads back up to its first NUL.
    EXPECT_EQ(AnsiToWide(AnsiField(QStringLiteral("In1"), 8)), QStringLiteral("In1"));
}
