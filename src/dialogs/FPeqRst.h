#pragma once

// The EQ-reset confirmation of one channel: OK returns its bands to their
// defaults.

#include "dialogs/ConfirmForm.h"

#include <cstdint>

class PeqResetDialogHost;

class TfmPeqRst : public TConfirmForm
{
    Q_OBJECT

public:
    explicit TfmPeqRst(PeqResetDialogHost& host, QWidget* parent = nullptr);

    QPushButton* btnCancel = nullptr;
    QLabel* lbReset = nullptr;

    // The channel (the reset button's Tag) whose EQ OK resets.
    void SetChannel(int channel) { FChannel = channel; }
    int Channel() const { return FChannel; }

    void btnOKClick();
    void btnExitClick();

protected:
    void OkClick() override { btnOKClick(); }
    void CancelClick() override { btnExitClick(); }

private:
    PeqResetDialogHost& m_host;
    std::int32_t FChannel = 0;
};
