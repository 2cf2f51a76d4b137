/*
 * Declares the about box, which takes only its title from the language host, and the global
 * pointer to its first live instance.
 */
#pragma once

#include "dialogs/PresetDialogHost.h"
#include "platform/widgets/Form.h"

class QLabel;
class QPushButton;

// The about box; its labels keep their texts in every language.
class TfmAbout : public TForm
{
    Q_OBJECT

public:
    explicit TfmAbout(DialogTextHost& host, QWidget* parent = nullptr);
    ~TfmAbout() override;

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* imBase = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* Image1 = nullptr;

    void FormShow() override;
    void btnOKClick();

private:
    DialogTextHost& m_texts;
};

// Null until an about box is built, and null again once that box is destroyed.
extern TfmAbout* fmAbout;
