#pragma once

// Every channel's name in one list: the 24 inputs, the Eff bus (shown, not
// edited) and the 16 outputs. Set applies the changed names, in channel order.

#include "platform/widgets/Form.h"

class ChannelNameDialogHost;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TfmChNameList : public TForm
{
    Q_OBJECT

public:
    explicit TfmChNameList(ChannelNameDialogHost& host, QWidget* parent = nullptr);

    // "edMatrixChNameIn" + 'A' + channel (0-23), "edMatrixChNameEff" (25),
    // "edMatrixChNameOut" + 'A' + channel - 26 (26-41); empty otherwise.
    static QString EditName(int channel);
    QLineEdit* Edit(int channel) const;

    QGroupBox* gbInChNameList = nullptr;
    QGroupBox* gbOutChNameList = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void FormShow() override;
    void btnOKClick();
    void btnCancelClick();

private:
    QString StoredName(int channel) const;

    ChannelNameDialogHost& m_host;
};
