#pragma once

#include <QString>

// What re-captioning and the language menu need of the main window: the
// language name it keeps, the state some captions read, and the one dialog
// caption the switch writes.
class LanguageHost
{
public:
    // "English" or "ChineseGB" (FLanguage).
    virtual QString Language() const = 0;
    virtual void SetLanguage(const QString& language) = 0;

    // The identity check passed (FIdentified): link button and Connected read online.
    virtual bool Identified() const = 0;
    // The channels the Gate, Comp and Dante Comp pages show (FGateChannel,
    // FCompChannel, FDanteCompChannel).
    virtual int GateChannel() const = 0;
    virtual int CompChannel() const = 0;
    virtual int DanteCompChannel() const = 0;

    // The effect dialog's caption; nothing while that dialog does not exist yet.
    virtual void SetEffectDialogCaption(const QString& caption) = 0;

protected:
    ~LanguageHost() = default;
};
