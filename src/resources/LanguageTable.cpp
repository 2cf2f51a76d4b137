/*
 * Builds key/text tables from lines of text, looks texts up with letter case folded, and serves
 * the English and Simplified Chinese tables from compiled-in resources. The constructor pairs each
 * line that is not a comment or blank with the line after it, and lookups fold the key the same
 * way. Each accessor registers the resource bundle before its first read and builds its table only
 * once, on first call, as a function-local static.
 */
#include "resources/LanguageTable.h"

#include <QFile>
#include <QtGlobal>

LanguageTable::LanguageTable(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("//")) || line.trimmed().isEmpty())
            continue;
        // A key on the last line has no text after it, so the table stops reading there and
        // records that it was cut short.
        if (i + 1 >= lines.size()) {
            truncated_ = true;
            break;
        }
        const QString folded = Fold(line);
        // Keys that differ only in letter case fold to the same uppercase string, so "Ok" after
        // "OK" is listed as a duplicate and the first text stays.
        if (texts_.contains(folded))
            duplicates_ << line;
        else {
            texts_.insert(folded, lines[i + 1]);
            keys_ << line;
        }
        // The text line is skipped here, so it is never read as a key, even when it starts with
        // "//" or is blank.
        ++i; // the text line
    }
}

QString LanguageTable::Text(const QString& key) const
{
    const auto it = texts_.constFind(Fold(key));
    if (it != texts_.cend())
        return *it;
#ifndef NDEBUG
    qWarning("Language table lacks the key %s", qPrintable(key));
#endif
    return key;
}

bool LanguageTable::Contains(const QString& key) const
{
    return texts_.contains(Fold(key));
}

// The resources live in a static library, so they are registered by hand
// before the first read (the linker would drop an unreferenced initialiser).
static void RegisterLanguageResources()
{
    // The lambda runs inside the initialiser of a function-local static, so Q_INIT_RESOURCE runs
    // once however many tables are read.
    static const bool registered = [] {
        Q_INIT_RESOURCE(language);
        return true;
    }();
    (void)registered;
}

namespace language {

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Dropping every carriage return lets a file with CRLF line ends give the same lines as one
    // with LF.
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting text that ends in a newline leaves one empty string after it; removing that string
    // makes "A\nB\n" and "A\nB" give the same two lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const LanguageTable& English()
{
    RegisterLanguageResources();
    static const LanguageTable table(ReadLines(QStringLiteral(":/language/English.txt")));
    return table;
}

const LanguageTable& Simplified()
{
    RegisterLanguageResources();
    static const LanguageTable table(ReadLines(QStringLiteral(":/language/Simplified.txt")));
    return table;
}

const LanguageTable& ForName(const QString& languageName)
{
    // The comparison is exact and case-sensitive, so "chinesegb" falls back to English.
    return languageName == QLatin1String("ChineseGB") ? Simplified() : English();
}

} // namespace language
