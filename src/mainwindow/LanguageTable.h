#pragma once

#include <QString>
#include <QStringList>

// The key/text tables of the two languages: comment lines start with "//",
// every key line is followed by its text line.
namespace language {

const QStringList& EnglishTable();
const QStringList& SimplifiedTable();

// The line after the first line equal to the key (letter case ignored). A key
// the table lacks yields the table's first line.
QString LookUp(const QStringList& table, const QString& key);

} // namespace language
