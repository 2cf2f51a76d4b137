#pragma once

#include "dialogs/PresetDialogHost.h"
#include "platform/widgets/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The shared message window: a caller puts a text into lbMessage and shows it
// modally; OK closes it.
class TfmInformation : public TForm
{
    Q_OBJECT

public:
    explicit TfmInformation(DialogTextHost& host, QWidget* parent = nullptr);
    ~TfmInformation() override;

    QPushButton* btnOK = nullptr;
    QLabel* imBase = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lbMessage = nullptr;
    QLabel* Image1 = nullptr;

    void FormShow() override;
    void btnOKClick();

private:
    DialogTextHost& m_texts;
};

extern TfmInformation* fmInformation;
