#pragma once

#include "mainwindow/LanguageHost.h"

// A language host with the window's start-up state, for building the window's
// captions without the main window.
class FixedLanguageHost : public LanguageHost
{
public:
    QString Language() const override { return language; }
    void SetLanguage(const QString& name) override { language = name; }
    bool Identified() const override { return false; }
    int GateChannel() const override { return 0; }
    int CompChannel() const override { return 26; }
    int DanteCompChannel() const override { return 34; }
    void SetEffectDialogCaption(const QString&) override {}

    QString language = QStringLiteral("English");
};
