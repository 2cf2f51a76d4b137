#pragma once

// The window shown while the program creates its forms: name, version, a
// loading line and a progress bar. It closes itself when the main window
// shows or when its time runs out, whichever comes first.

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

class TSplashScreen : public QWidget
{
    Q_OBJECT

public:
    // Counted from Start; the clock runs once the event loop does.
    static constexpr int kTimeOutMs = 100;
    static constexpr int kStep = 10;

    explicit TSplashScreen(int timeOutMs = kTimeOutMs, QWidget* parent = nullptr);

    QLabel* lbProgram = nullptr;
    QLabel* lbVersion = nullptr;
    QLabel* lbLoading = nullptr;
    QProgressBar* pbLoading = nullptr;
    QTimer* tmClose = nullptr;

    // Shows the splash at once, painted, and starts its clock. Call it before
    // the main window is made.
    void Start();
    // One step of the bar (of ten).
    void Step();
    // Closes when that window is shown.
    void CloseOnShowOf(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_mainWindow;
};
