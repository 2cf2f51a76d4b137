#pragma once

// Renames the one channel whose name label was clicked on the matrix page.

#include "platform/widgets/Form.h"

#include <QByteArray>

class ChannelNameDialogHost;
class QLabel;
class QLineEdit;
class QPushButton;

class TfmChannelName : public TForm
{
    Q_OBJECT

public:
    explicit TfmChannelName(ChannelNameDialogHost& host, QWidget* parent = nullptr);

    // Channels 0-23 and 26-41; lbChannel shows "In%d:" or "Out%d:".
    void SetChannel(int channel);
    // The 8-bit name as the label shows it (up to its first NUL); trailing
    // blanks and CRs go.
    void SetEditName(const QByteArray& name);
    int Channel() const { return FChannel; }
    // edName's text as 8-bit text: the bytes it was filled with while the
    // user has not edited it.
    QByteArray EditName() const;

    // "In%d:" with channel + 1 for 0-23, "Out%d:" with channel - 25 for 26-41.
    static QString ChannelLabel(int channel);

    QLabel* lbChannelName = nullptr;
    QLabel* lbChannel = nullptr;
    QLineEdit* edName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* bnCancel = nullptr;

    void FormShow() override;
    void FormActivate() override;
    void btnOKClick();
    void bnCancelClick();

private:
    ChannelNameDialogHost& m_host;
    int FChannel = 0;
    QByteArray m_shownName; // the bytes edName was filled with
};
