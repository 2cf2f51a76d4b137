/*
 * Shows a fixed-size splash window while the forms are made, with a progress bar that the caller
 * advances by Step. Start shows and paints it, then starts a timer whose timeout closes it.
 * CloseOnShowOf also closes it when a given window gets its show event, so whichever comes first
 * ends it. Closing only hides the splash, since delete-on-close is off.
 */
#include "dialogs/SplashScreen.h"

#include "dialogs/FormParts.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormPosition.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {
constexpr int kWidth = 440, kHeight = 200;

// Makes white Tahoma text at a given point size, in a label that formparts::Label places at a
// fixed geometry.
QLabel* Text(QWidget* parent, const char* name, const QString& text, const QRect& geometry, int points, bool bold)
{
    QLabel* label = formparts::Label(parent, QLatin1String(name), geometry);
    label->setText(text);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}
} // namespace

TSplashScreen::TSplashScreen(int timeOutMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("asScreenTOLVEN88"));
    // Off, so close only hides the splash, and its owner still holds the widget and its child
    // pointers.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kWidth, kHeight);
    SetFormPosition(this, TPosition::poScreenCenter);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x1F, 0x3A, 0x5F));
    setPalette(pal);

    lbProgram = Text(this, "lbProgram", QStringLiteral("TOLVEN88 DSP Processor Editor"), {20, 30, kWidth - 40, 40}, 16, true);
    lbVersion = Text(this, "lbVersion", QStringLiteral("Ver 1.3"), {20, 75, kWidth - 40, 24}, 10, false);
    lbLoading = Text(this, "lbLoading", QStringLiteral("Loading Program...."), {20, 130, kWidth - 40, 20}, 9, false);

    pbLoading = new QProgressBar(this);
    pbLoading->setObjectName(QStringLiteral("pbLoading"));
    pbLoading->setGeometry(20, 155, kWidth - 40, 16);
    pbLoading->setRange(0, 100);
    pbLoading->setValue(0);
    pbLoading->setTextVisible(false);

    tmClose = formparts::Timer(this, "tmClose", timeOutMs);
    connect(tmClose, &QTimer::timeout, this, &QWidget::close);
}

void TSplashScreen::Start()
{
    show();
    // Start runs before the main window and its timers exist: nothing but the
    // splash's own painting can happen here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    tmClose->start();
}

void TSplashScreen::Step()
{
    // Adds kStep and stops at the maximum: ten steps from 0 reach 100, and further steps keep it
    // there.
    pbLoading->setValue(qMin(pbLoading->maximum(), pbLoading->value() + kStep));
    // The forms are made before the event loop runs; running it here could
    // fire the main window's timers before every form exists.
    if (isVisible())
        repaint();
}

void TSplashScreen::CloseOnShowOf(QWidget* mainWindow)
{
    // Only one window is watched at a time, so a new call drops the filter on the previous one;
    // m_mainWindow is a QPointer, so a destroyed window reads as null here.
    if (m_mainWindow)
        m_mainWindow->removeEventFilter(this);
    m_mainWindow = mainWindow;
    if (mainWindow != nullptr)
        mainWindow->installEventFilter(this);
}

bool TSplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Once the watched window shows, the filter is removed and the splash closes; the event is
    // still passed on, so the window shows as usual.
    if (watched != nullptr && watched == m_mainWindow && IsFormShow(event)) {
        m_mainWindow->removeEventFilter(this);
        m_mainWindow = nullptr;
        close();
    }
    return QWidget::eventFilter(watched, event);
}
