#pragma once

#include "dialogs/LinkDialogHosts.h"
#include "platform/widgets/NumberEdit.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// Sets the unit ID alone.
class TfmIdSelect : public QDialog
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

    void FormShow();
    void bnSetClick();
    void bnExitClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    UnitIdDialogHost& m_host;
};

extern TfmIdSelect* fmIdSelect;
