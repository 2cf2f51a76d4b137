#pragma once

#include <QString>
#include <QStringList>

#include <span>

class ControlRegistry;
class LanguageHost;
class QObject;

// How one caption entry is written.
enum class CaptionRule {
    Key,            // the text of key
    Pressed,        // key while the control is pressed (Down, Active), else otherKey
    Identified,     // key while the unit is identified, else otherKey
    BandEditor,     // the nine type names, the bypass caption, then ChangeLanguage
    GateTitle,      // "In %d" of FGateChannel + 1, a blank, the gate text
    CompTitle,      // "Out %d " of FCompChannel - 25, the compressor text
    DanteCompTitle, // "Dante %d " of FDanteCompChannel - 33, the compressor text
    EffectDialog,   // the effect dialog's caption
};

// One entry: the control is name, or name + each letter of letters.
struct CaptionRow {
    CaptionRule rule;
    const char* name;
    const char* letters;
    const char* key;
    const char* otherKey;
};

// Re-captions the main window in the current language, and runs the language
// menu. Controls are found by name in the form's registry.
class LanguageCaptions
{
public:
    LanguageCaptions(LanguageHost& host, const ControlRegistry& registry);

    // The captions in the order they are written.
    static std::span<const CaptionRow> Rows();

    // Writes every language-dependent caption from the current table. A
    // control that is not there is skipped and the rest still applied; the
    // names skipped are returned.
    QStringList ApplyLanguage();

    // The OnClick of ChineseSimplified (Tag 0) and English (Tag 2). Choosing
    // the language already checked does nothing.
    void LanguageClick(QObject* sender);

    // Hooks LanguageClick to the two menu items.
    void ConnectMenu();

    QString Text(const QString& key) const;

private:
    void ApplyRow(const CaptionRow& row, const QString& name, QStringList& missing);

    LanguageHost& host_;
    const ControlRegistry& registry_;
};
