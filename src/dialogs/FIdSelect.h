/*
 * Declares the unit-ID dialog. Its widgets are public so callers can reach them, the host supplies
 * texts, the current ID and the command path, and fmIdSelect points at the first instance while it
 * lives.
 */
#pragma once

#include "dialogs/LinkDialogHosts.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/NumberEdit.h"

class QGroupBox;
class QLabel;
class QPushButton;

// Sets the unit ID alone.
class TfmIdSelect : public TForm
{
    Q_OBJECT

public:
    explicit TfmIdSelect(UnitIdDialogHost& host, QWidget* parent = nullptr);
    ~TfmIdSelect() override;

    QGroupBox* gnIdNumer = nullptr;
    QLabel* lbMessage = nullptr;
    TNumberEdit* edId = nullptr;
    QPushButton* bnSet = nullptr;
    QPushButton* bnExit = nullptr;

    void SetEditable(bool editable);

    void FormShow() override;
    void bnSetClick();
    void bnExitClick();

private:
    UnitIdDialogHost& m_host;
};

extern TfmIdSelect* fmIdSelect;
