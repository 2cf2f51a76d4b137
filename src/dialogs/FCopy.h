#pragma once

// Copies one analogue input's settings to another, or one analogue output's.
// The dialog stays open for further copies.

#include "platform/widgets/Form.h"

class CopyDialogHost;
class DropDownList;
class QGroupBox;
class QPushButton;

class TfmCopy : public TForm
{
    Q_OBJECT

public:
    explicit TfmCopy(CopyDialogHost& host, QWidget* parent = nullptr);

    QGroupBox* gbIn = nullptr;
    QGroupBox* gbOut = nullptr;
    DropDownList* cbInSource = nullptr;
    DropDownList* cbInDestination = nullptr;
    DropDownList* cbOutSource = nullptr;
    DropDownList* cbOutDestination = nullptr;
    QPushButton* bnInChCopy = nullptr;  // Tag 0
    QPushButton* bnOutChCopy = nullptr; // Tag 1
    QPushButton* bnExit = nullptr;

    void FormShow() override;
    // Tag 0 copies between inputs, 1 between outputs.
    void bnInChCopyClick(int tag);
    void bnExitClick();

private:
    CopyDialogHost& m_host;
};
