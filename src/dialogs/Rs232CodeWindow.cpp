/*
 * Shows the RS-232 code document in a scroll area, as a TRichTextLabel column with TCodeFigure
 * widgets laid over the placeholders in its text. LoadDocument builds the document once, at the
 * first FormShow. FormResize then places the column and figures and sizes the page; it runs after
 * construction, after loading and on every resize. Keys and wheel events move the page only
 * through FormKeyDown and the wheel handlers, which step the scroll bars.
 */
#include "dialogs/Rs232CodeWindow.h"

#include "dialogs/PresetDialogHost.h"
#include "dialogs/Rs232CodeDocument.h"
#include "dialogs/Rs232CodeFigure.h"
#include "dialogs/RichTextLabel.h"
#include "platform/widgets/FormPosition.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Top margin of the label in the page; each figure top adds it to its placeholder position in the
// label.
constexpr int kLabelTop = 8;
} // namespace

TRs232CodeWindow::TRs232CodeWindow(DialogTextHost& host, rs232::Captions captions, const char* formName,
                                   const char* designCaption, int labelHeight, QWidget* parent)
    : TForm(parent, Qt::Window)
    , m_host(host)
    , m_captions(captions)
{
    setObjectName(QLatin1String(formName));
    setWindowTitle(QString::fromUtf8(designCaption));

    sbDocument = new QScrollArea(this);
    sbDocument->setObjectName(QStringLiteral("sbDocument"));
    // Not resizable, so the page keeps the size FormResize gives it and the scroll ranges follow
    // that size.
    sbDocument->setWidgetResizable(false);
    sbDocument->setFrameShape(QFrame::NoFrame);
    // The window's own key handler moves the page, not the scroll area's.
    sbDocument->setFocusPolicy(Qt::NoFocus);
    // The window's wheel handlers take every wheel event in the window: over
    // the page, over either scroll bar and over the corner between them.
    for (QWidget* part : {static_cast<QWidget*>(sbDocument), sbDocument->viewport(),
                          static_cast<QWidget*>(sbDocument->verticalScrollBar()),
                          static_cast<QWidget*>(sbDocument->horizontalScrollBar())})
        part->installEventFilter(this);
    sbDocument->setBackgroundRole(QPalette::Base);

    // The page has no parent until setWidget hands it to the scroll area.
    m_page = new QWidget;
    m_page->setAutoFillBackground(true);
    m_page->setBackgroundRole(QPalette::Base);
    RTFLabel = new TRichTextLabel(rs232::kColumnWidth, labelHeight, m_page);
    RTFLabel->setObjectName(QStringLiteral("RTFLabel"));

    sbDocument->setWidget(m_page);

    // The window starts at the closed size, centred on the desktop, with an empty label until
    // LoadDocument runs.
    resize(kClosedWidth, kClosedHeight);
    SetFormPosition(this, TPosition::poDesktopCenter);
    FormResize();
}

void TRs232CodeWindow::LoadDocument()
{
    // Later showings keep the figures already made; a second pass would add a second set of
    // widgets.
    if (m_loaded)
        return;
    m_loaded = true;
    rs232::CodeDocument document = rs232::MakeCodeDocument(m_captions);
    QStringList placeholders;
    // One placeholder per figure, named from 0: the first is "figure:0", and each name must match
    // the one the document wrote into its html.
    for (std::size_t i = 0; i < document.figures.size(); ++i)
        placeholders << QStringLiteral("figure:%1").arg(i);
    RTFLabel->SetHtml(document.html, placeholders);
    // Only as many figures as both the array and the document hold; slots beyond that stay null,
    // and FormResize skips them.
    for (std::size_t i = 0; i < AdvOfficeImage.size() && i < document.figures.size(); ++i) {
        auto* figure = new TCodeFigure(document.figures[i], m_captions, m_page);
        figure->setObjectName(QStringLiteral("AdvOfficeImage%1").arg(i + 1));
        // The top is fixed here in page coordinates; only the left edge follows the window, so
        // FormResize moves each figure across but never down.
        m_figureTops[i] = kLabelTop + RTFLabel->PlaceholderRect(placeholders[int(i)]).top();
        figure->show();
        AdvOfficeImage[i] = figure;
    }
    FormResize();
}

// Below 750 outer pixels the column keeps a 50-pixel left margin; wider windows centre the extra
// space, so 950 gives (950 - 750) / 2 + 50 = 150.
int TRs232CodeWindow::ColumnLeft(int outerWidth)
{
    return outerWidth < 750 ? 50 : (outerWidth - 750) / 2 + 50;
}

QScrollBar* TRs232CodeWindow::VertScrollBar() const
{
    return sbDocument->verticalScrollBar();
}

QScrollBar* TRs232CodeWindow::HorzScrollBar() const
{
    return sbDocument->horizontalScrollBar();
}

void TRs232CodeWindow::FormShow()
{
    LoadDocument();
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_RS232_CODE")));
}

void TRs232CodeWindow::FormResize()
{
    sbDocument->setGeometry(rect());
    const int left = ColumnLeft(frameGeometry().width());
    RTFLabel->move(left, kLabelTop);
    // QRect's bottom is inclusive, hence the + 1 to reach the first row below.
    int bottom = RTFLabel->geometry().bottom() + 1;
    for (std::size_t i = 0; i < AdvOfficeImage.size(); ++i) {
        if (AdvOfficeImage[i] == nullptr)
            continue;
        AdvOfficeImage[i]->move(RTFLabel->x(), m_figureTops[i]);
        bottom = std::max(bottom, AdvOfficeImage[i]->geometry().bottom() + 1);
    }
    // The scroll range follows the column's extent.
    m_page->resize(left + RTFLabel->width(), bottom);
}

void TRs232CodeWindow::ScrollBy(QScrollBar* bar, int amount)
{
    // The bar keeps the position within its range.
    bar->setValue(bar->value() + amount);
}

void TRs232CodeWindow::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        // A page step is the whole outer window height; arrow keys move by kStep, 30 pixels.
        ScrollBy(VertScrollBar(), -frameGeometry().height());
        break;
    case Qt::Key_PageDown:
        ScrollBy(VertScrollBar(), frameGeometry().height());
        break;
    case Qt::Key_Up:
        ScrollBy(VertScrollBar(), -kStep);
        break;
    case Qt::Key_Down:
        ScrollBy(VertScrollBar(), kStep);
        break;
    case Qt::Key_Left:
        ScrollBy(HorzScrollBar(), -kStep);
        break;
    case Qt::Key_Right:
        ScrollBy(HorzScrollBar(), kStep);
        break;
    default:
        break;
    }
}

void TRs232CodeWindow::FormMouseWheelUp()
{
    ScrollBy(VertScrollBar(), -kStep);
}

void TRs232CodeWindow::FormMouseWheelDown()
{
    ScrollBy(VertScrollBar(), kStep);
}

void TRs232CodeWindow::FormClose()
{
    // The next showing starts at this size, never maximised.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The frame's thickness is taken off, so the outer size comes out at kClosedWidth by
    // kClosedHeight: if the frame adds 16 by 39, the client becomes 739 by 627.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(kClosedWidth - frame.width(), kClosedHeight - frame.height());
}

void TRs232CodeWindow::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the column and figures are laid out for the new size.
    QDialog::resizeEvent(event);
    FormResize();
}

void TRs232CodeWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape too does nothing: the window closes only by its close button.
    FormKeyDown(event->key());
    // The base key handler is never called, so no key reaches the dialog's own handling.
    event->accept();
}

void TRs232CodeWindow::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

bool TRs232CodeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the scroll area, its viewport and its two bars are handled here; events from any other
    // object fall through to the base.
    const bool inWindow = watched == sbDocument || watched == sbDocument->viewport() ||
                          watched == VertScrollBar() || watched == HorzScrollBar();
    if (inWindow && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta > 0)
            FormMouseWheelUp();
        else if (delta < 0)
            FormMouseWheelDown();
        // The event is consumed only when it has vertical movement; one with no vertical delta
        // goes on to the watched widget.
        return delta != 0;
    }
    return QDialog::eventFilter(watched, event);
}
