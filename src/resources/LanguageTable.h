#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The key/text table of one language, read from a UTF-8 text of lines:
// comment lines start with "//", every key line is followed by its text line.
// Text lines are kept exactly, leading and inner blanks included (the EQ
// editors' column headings rely on them).
class LanguageTable
{
public:
    LanguageTable() = default;
    explicit LanguageTable(const QStringList& lines);

    // The text of the key, letter case ignored. A key the table lacks yields
    // the key itself, so a missing text shows up as its key on screen instead
    // of as some unrelated line.
    QString Text(const QString& key) const;
    bool Contains(const QString& key) const;

    // The keys in the order of the table, each once.
    const QStringList& Keys() const { return keys_; }
    // Keys that stood more than once; the first text counts.
    const QStringList& Duplicates() const { return duplicates_; }
    // A key line on the last line, with no text after it.
    bool Truncated() const { return truncated_; }

private:
    static QString Fold(const QString& key) { return key.toUpper(); }

    QHash<QString, QString> texts_;
    QStringList keys_;
    QStringList duplicates_;
    bool truncated_ = false;
};

namespace language {

// The tables compiled into the program.
const LanguageTable& English();
const LanguageTable& Simplified();

// The table of a language name as the main window keeps it: "ChineseGB" is
// Simplified Chinese; every other name, including the never-offered
// "ChineseBIG5", falls back to English.
const LanguageTable& ForName(const QString& languageName);

// The text of the key in that language.
inline QString Text(const QString& languageName, const QString& key)
{
    return ForName(languageName).Text(key);
}

// The lines of a resource or file, UTF-8; empty when it cannot be read.
QStringList ReadLines(const QString& path);

} // namespace language
