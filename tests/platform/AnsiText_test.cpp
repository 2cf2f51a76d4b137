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
    // A lone lead byte at the end decodes to the replacement character
    // instead of being lost or over-read.
    EXPECT_EQ(AnsiToWide(QByteArray("ab\xD6", 3)), QStringLiteral("ab\uFFFD"));
}

TEST(AnsiText, BytesThatAreNotGbkShowAsTheReplacementCharacter)
{
    struct Case
    {
        QByteArray bytes;
        QString shown;
    };
    const Case cases[] = {
        {QByteArray("\xBB\xB0\xCD\xB2"), QString::fromUtf8("\xE8\xAF\x9D\xE7\xAD\x92")}, // 话筒
        {QByteArray("\xFF" "A"), QStringLiteral("\uFFFDA")},     // never a GBK byte
        {QByteArray("\xD6!"), QStringLiteral("\uFFFD!")},        // a lead byte without its trail byte
        {QByteArray("\xA2\xA0"), QStringLiteral("\uFFFD")},     // a pair GBK leaves unassigned
        {QByteArray("\xD6\xD0\xD6"), QString::fromUtf8("\xE4\xB8\xAD") + QChar(0xFFFD)},
        {QByteArray("Mic\0\xFF", 5), QStringLiteral("Mic")}, // what follows the NUL is not the name's
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnsiToWide(c.bytes), c.shown) << c.bytes.toHex().constData();
}

TEST(AnsiText, UneditedTextGoesBackAsTheBytesItWasShownFrom)
{
    const QByteArray damaged("\xFFMic\xD6");
    const QByteArray chinese("\xBB\xB0\xCD\xB2");
    // Unedited: the very bytes, up to their first NUL.
    EXPECT_EQ(WideToAnsiKeeping(AnsiToWide(damaged), damaged), damaged);
    EXPECT_EQ(WideToAnsiKeeping(AnsiToWide(chinese), chinese + QByteArray("\0\0\0\0", 4)), chinese);
    // Edited: the new text's own bytes; the replacement character has no GBK form.
    EXPECT_EQ(WideToAnsiKeeping(AnsiToWide(damaged) + QLatin1Char('1'), damaged), QByteArray("?Mic?1"));
    EXPECT_EQ(WideToAnsiKeeping(QStringLiteral("Kick"), chinese), QByteArray("Kick"));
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
    // Bytes as they came: cut the same way, kept as they are, padded as asked.
    EXPECT_EQ(AnsiField(QByteArray("\xFF" "Speaker\xD6\xD0"), 8, ' '), QByteArray("\xFF" "Speaker"));
    EXPECT_EQ(AnsiField(QByteArray("\xBB\xB0\xFF", 3), 14, ' '), QByteArray("\xBB\xB0\xFF           "));
    EXPECT_EQ(AnsiWithoutTrailingBlanks(QByteArray("Mic  \r\0x ", 10)), QByteArray("Mic"));
}
