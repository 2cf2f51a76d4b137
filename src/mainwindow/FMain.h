#pragma once

#include <QMainWindow>

// The editor's hub: the block-diagram window that owns the parameter model,
// the response plots and the open link.
class TfmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfmMain(QWidget* parent = nullptr);
    ~TfmMain() override;
};

// The one main window; every other form reaches the hub through it.
extern TfmMain* fmMain;
