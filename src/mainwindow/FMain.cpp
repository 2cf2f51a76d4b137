#include "mainwindow/FMain.h"

TfmMain* fmMain = nullptr;

namespace {
const char* const kProgramTitle = "TOLVEN88 DSP Processor Editor";
const char* const kVersionText = "V1.3";
} // namespace

TfmMain::TfmMain(QWidget* parent)
    : QMainWindow(parent)
{
    fmMain = this;
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QStringLiteral("%1 %2").arg(QLatin1String(kProgramTitle), QLatin1String(kVersionText)));
    resize(1125, 728);
}

TfmMain::~TfmMain()
{
    if (fmMain == this)
        fmMain = nullptr;
}
