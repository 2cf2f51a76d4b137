/*
 * Checks the two built-in language tables and the LanguageTable parser. A table is built from a
 * list of lines: where a key is expected, lines starting with // are skipped, and otherwise lines
 * pair up as key then text. A repeated key, compared without regard to case, goes to Duplicates
 * and keeps its first text; a key with no text line sets Truncated. Lookups by language name use
 * English for a language without its own table, and a key a table lacks comes back unchanged.
 */
#include "resources/LanguageTable.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// The exact first line each resource file must start with; also used to show that such a line is
// never taken as a key.
const QString kMenuLine = QStringLiteral("//---------------------- Menu ------------------------");

// Reads a Qt resource path into lines; a missing resource gives an empty list.
QStringList Lines(const char* resource)
{
    return language::ReadLines(QString::fromLatin1(resource));
}

} // namespace

TEST(LanguageTable, BothTablesHoldTheSameKeysEachOnce)
{
    const LanguageTable& english = language::English();
    const LanguageTable& simplified = language::Simplified();
    // More than 150 keys rules out a table that loaded nothing or only part of its file.
    ASSERT_GT(english.Keys().size(), 150);
    // The key lists are compared in order, so both tables must hold the same keys in the same
    // sequence.
    EXPECT_EQ(english.Keys(), simplified.Keys());
    for (const LanguageTable* table : {&english, &simplified}) {
        EXPECT_TRUE(table->Duplicates().isEmpty()) << table->Duplicates().join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(table->Truncated());
        EXPECT_EQ(table->Keys().count(QStringLiteral("SID_EXIT")), 1);
    }
    // A lost or extra line shifts every pair after it: a key would then read
    // as a text, or a text as a key.
    const QRegularExpression keyShape(QStringLiteral("^SID_[A-Z0-9_]+$"));
    for (const LanguageTable* table : {&english, &simplified}) {
        for (const QString& key : table->Keys()) {
            EXPECT_TRUE(keyShape.match(key).hasMatch()) << key.toStdString();
            const QString text = table->Text(key);
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            // Both checks run on every pair, so a shift anywhere fails at its first shifted pair
            // and the message names that key.
            EXPECT_FALSE(keyShape.match(text).hasMatch()) << key.toStdString();
        }
    }
    for (const char* resource : {":/language/English.txt", ":/language/Simplified.txt"}) {
        const QStringList lines = Lines(resource);
        ASSERT_FALSE(lines.isEmpty()) << resource;
        // Comment lines never reach the parsed tables, so the first line is checked on the raw
        // resource lines.
        EXPECT_EQ(lines.first(), kMenuLine);
    }
}

TEST(LanguageTable, TextsAsTheWindowShowsThem)
{
    struct Case {
        const char* language;
        const char* key;
        QString text;
    };
    // Leading and inner spaces are part of the expected texts and must survive reading; keys are
    // found regardless of case, as sid_link_broken shows.
    const Case cases[] = {
        {"English", "SID_FILE", QStringLiteral("File")},
        {"English", "sid_link_broken", QStringLiteral("Link Broken")},
        {"English", "SID_IP_ADDRESS", QStringLiteral(" Input IP Address")},
        {"English", "SID_NUMBER", QStringLiteral("  Number")},
        {"English", "SID_AUX_EQ_TITLE",
         QStringLiteral("  PEQ      Frequency           Q               Gain              Type             Bypass")},
        {"English", "SID_PARAM_KEY", QStringLiteral("Frequency ( ← / → ) Q(＋/－) Gain ( ↑ / ↓ )")},
        {"English", "SID_EQ_TYPE8", QStringLiteral("Band Stop")},
        {"English", "SID_FILE_EXIT", QStringLiteral("Exit")},
        {"English", "SID_EXIT", QStringLiteral("Exit")},
        // Each table names the language menu in the other language.
        {"English", "SID_LANGUAGE", QStringLiteral("语言")},
        {"ChineseGB", "SID_LANGUAGE", QStringLiteral("Language")},
        {"English", "SID_CHINESE_SIMPLIFIED", QStringLiteral("中文")},
        {"ChineseGB", "SID_CHINESE_SIMPLIFIED", QStringLiteral("中文")},
        {"ChineseGB", "SID_ENGLISH", QStringLiteral("English")},
        {"ChineseGB", "SID_CHINESE_TRODITIONAL", QStringLiteral("Troditional Chinese")},
        {"ChineseGB", "SID_HPF", QStringLiteral("低切")},
        {"ChineseGB", "SID_LPF", QStringLiteral("高切")},
        {"ChineseGB", "SID_NO_DEVICE", QStringLiteral("未发现USB硬件，确认进入演示模式。")},
        {"ChineseGB", "SID_NUMBER", QStringLiteral("  编号")},
        // No table of its own: English.
        {"ChineseBIG5", "SID_FILE", QStringLiteral("File")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(language::Text(QLatin1String(c.language), QLatin1String(c.key)), c.text) << c.language << " " << c.key;
}

TEST(LanguageTable, TheEditorsOwnRefusalsAndQuestionInBothLanguages)
{
    // Each key must be in both tables and read its expected text through the name-based lookup; %1
    // placeholders come back unfilled.
    const struct {
        const char* key;
        QString english;
        QString chinese;
    } cases[] = {
        {"SID_MATRIX_GAIN_REFUSED", QStringLiteral("'%1' is not a valid number."), QStringLiteral("“%1”不是有效的数值。")},
        {"SID_AEC_HEX_ADDRESS_DATA4", QStringLiteral("Address and Data need 4 hex digits each (0-9, A-F)."),
         QStringLiteral("地址和数据各需4位十六进制数（0-9，A-F）。")},
        {"SID_AEC_HEX_ADDRESS4", QStringLiteral("Address needs 4 hex digits (0-9, A-F)."),
         QStringLiteral("地址需4位十六进制数（0-9，A-F）。")},
        {"SID_AEC_HEX_ADDRESS_DATA2", QStringLiteral("Address and Data need 2 hex digits each (0-9, A-F)."),
         QStringLiteral("地址和数据各需2位十六进制数（0-9，A-F）。")},
        {"SID_AEC_HEX_ADDRESS2", QStringLiteral("Address needs 2 hex digits (0-9, A-F)."),
         QStringLiteral("地址需2位十六进制数（0-9，A-F）。")},
        {"SID_FILE_EXISTS", QStringLiteral("%1 already exists."), QStringLiteral("%1 已存在。")},
        {"SID_FILE_REPLACE", QStringLiteral("Do you want to replace it?"), QStringLiteral("要替换它吗？")},
        {"SID_YES", QStringLiteral("Yes"), QStringLiteral("是")},
        {"SID_NO", QStringLiteral("No"), QStringLiteral("否")},
    };
    for (const auto& c : cases) {
        const QString key = QLatin1String(c.key);
        EXPECT_TRUE(language::English().Contains(key)) << c.key;
        EXPECT_TRUE(language::Simplified().Contains(key)) << c.key;
        EXPECT_EQ(language::Text(QStringLiteral("English"), key), c.english) << c.key;
        EXPECT_EQ(language::Text(QStringLiteral("ChineseGB"), key), c.chinese) << c.key;
    }
}

TEST(LanguageTable, AMissingKeyYieldsTheKeyItself)
{
    for (const char* name : {"English", "ChineseGB"}) {
        // Both named tables must behave alike for a key they lack.
        const LanguageTable& table = language::ForName(QLatin1String(name));
        EXPECT_FALSE(table.Contains(QStringLiteral("SID_NOT_THERE")));
        EXPECT_EQ(table.Text(QStringLiteral("SID_NOT_THERE")), QStringLiteral("SID_NOT_THERE"));
        // Comment lines and texts are not keys.
        EXPECT_EQ(table.Text(kMenuLine), kMenuLine);
        EXPECT_EQ(table.Text(QString()), QString());
    }
    // Looking up a text as if it were a key finds nothing and returns the text as given.
    EXPECT_EQ(language::English().Text(QStringLiteral("File")), QStringLiteral("File"));
    EXPECT_FALSE(language::English().Contains(QStringLiteral("File")));
}

TEST(LanguageTable, ReadsPairsAfterComments)
{
    // SID_A pairs with "  first" after the comment is skipped, and SID_B takes the next line as
    // its text even though it starts with //. sid_a repeats SID_A, so it goes to Duplicates while
    // SID_A keeps "  first". SID_C has no text line, so it is not a key and Truncated is set.
    const LanguageTable table({QStringLiteral("// group"), QStringLiteral("SID_A"), QStringLiteral("  first"),
                               QStringLiteral("SID_B"), QStringLiteral("// not a comment: a text"),
                               QStringLiteral("sid_a"), QStringLiteral("second"), QStringLiteral("SID_C")});
    EXPECT_EQ(table.Keys(), (QStringList{QStringLiteral("SID_A"), QStringLiteral("SID_B")}));
    EXPECT_EQ(table.Text(QStringLiteral("SID_A")), QStringLiteral("  first"));
    EXPECT_EQ(table.Text(QStringLiteral("SID_B")), QStringLiteral("// not a comment: a text"));
    EXPECT_EQ(table.Duplicates(), QStringList{QStringLiteral("sid_a")});
    EXPECT_TRUE(table.Truncated());
    EXPECT_EQ(table.Text(QStringLiteral("SID_C")), QStringLiteral("SID_C"));

    // A resource path that does not exist reads as no lines, and an empty line list builds a table
    // with no keys.
    EXPECT_TRUE(language::ReadLines(QStringLiteral(":/language/NoSuchTable.txt")).isEmpty());
    EXPECT_TRUE(LanguageTable(QStringList{}).Keys().isEmpty());
}
