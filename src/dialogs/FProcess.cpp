#include "dialogs/FProcess.h"

#include "platform/SlotGuard.h"
#include "platform/widgets/FormPosition.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QStatusBar>

TfmProcess* fmProcess = nullptr;

TfmProcess::TfmProcess(DialogTextHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_texts(host)
{
    setObjectName(QStringLiteral("fmProcess"));
    setFixedSize(400, 80);
    SetFormPosition(this, TPosition::poScreenCenter);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(10, 12, 380, 24);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    connect(ProgressBar, &QProgressBar::valueChanged, this, GuardedSlot(this, &TfmProcess::UpdateBarColour));

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setGeometry(0, 52, 400, 28);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->showMessage(QStringLiteral("download now"));

    UpdateBarColour();
    if (fmProcess == nullptr)
        fmProcess = this;
}

TfmProcess::~TfmProcess()
{
    if (fmProcess == this)
        fmProcess = nullptr;
}

void TfmProcess::FormShow()
{
    setWindowTitle(m_texts.GetLanguageText(QStringLiteral("SID_PROCESS")));
}

void TfmProcess::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfmProcess::closeEvent(QCloseEvent* event)
{
    // A spontaneous close comes from the window system: the close box or Alt+F4.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The bar changes colour at 70 % and 90 % of its range.
void TfmProcess::UpdateBarColour()
{
    const int span = ProgressBar->maximum() - ProgressBar->minimum();
    const int done = ProgressBar->value() - ProgressBar->minimum();
    const char* colour = "#2ca02c";
    if (span > 0 && done * 10 >= span * 9)
        colour = "#d62728";
    else if (span > 0 && done * 10 >= span * 7)
        colour = "#ff9f1c";
    // A style sheet is parsed and the bar polished again at every set: only
    // when the colour changes, not at every step of a transfer.
    if (colour == m_barColour)
        return;
    m_barColour = colour;
    ProgressBar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }").arg(QLatin1String(colour)));
}
