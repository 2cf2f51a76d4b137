#pragma once

#include "dialogs/PresetDialogHost.h"
#include "platform/widgets/Form.h"

class QProgressBar;
class QStatusBar;

// Progress window of the long exchanges with the unit; its callers set the
// text and the bar, show it and close it. It has no button.
class TfmProcess : public TForm
{
    Q_OBJECT

public:
    explicit TfmProcess(DialogTextHost& host, QWidget* parent = nullptr);
    ~TfmProcess() override;

    QStatusBar* StatusBar = nullptr;
    QProgressBar* ProgressBar = nullptr;

    void FormShow() override;

protected:
    // The user cannot end a transfer's window: Escape and the close box do
    // nothing; the callers' close() and hide() still do.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateBarColour();
    DialogTextHost& m_texts;
    const char* m_barColour = nullptr; // the chunk colour of the style sheet set last
};

extern TfmProcess* fmProcess;
