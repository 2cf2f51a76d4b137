/*
 * Builds a fixed-size about box whose labels are set once in the constructor. Only the window
 * title is fetched from the language host, on each show. OK accepts the dialog. The global fmAbout
 * tracks the first about box still alive, so other code can reach it until it is destroyed.
 */
#include "dialogs/FAbout.h"

#include "dialogs/FormParts.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/FormPosition.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

TfmAbout* fmAbout = nullptr;

namespace {
// A bold label 400 wide and 20 high at x 20; callers pick only the top edge.
QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text, int top)
{
    QLabel* label = formparts::Label(parent, QLatin1String(name), QRect(20, top, 400, 20));
    label->setText(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The small badge beside the product name.
QPixmap Badge()
{
    // Painted at run time in white bold 11-pixel text, centred on a solid fill the size of Image1.
    QPixmap pixmap(60, 20);
    pixmap.fill(QColor(0x00, 0x33, 0x66));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("TOLVEN"));
    return pixmap;
}
} // namespace

TfmAbout::TfmAbout(DialogTextHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_texts(host)
{
    setObjectName(QStringLiteral("fmAbout"));
    setFixedSize(520, 170);
    SetFormPosition(this, TPosition::poScreenCenter);

    // The full-size base label is created first, so it stacks beneath the other labels.
    imBase = formparts::Label(this, QStringLiteral("imBase"), QRect(0, 0, 520, 170));

    ProductName = BoldLabel(this, "ProductName",
                            QStringLiteral("Product Name :              TOLVEN88 DSP Processor Editor"), 24);
    Version = BoldLabel(this, "Version", QStringLiteral("Version : V1.3"), 54);
    Copyright = BoldLabel(this, "Copyright", QStringLiteral("Digital Audio Processor TOLVEN88"), 84);

    Image1 = formparts::Label(this, QStringLiteral("Image1"), QRect(440, 24, 60, 20));
    Image1->setPixmap(Badge());

    btnOK = formparts::Button(this, QStringLiteral("btnOK"), QRect(220, 124, 80, 28));
    btnOK->setText(QStringLiteral("OK"));
    // Default button, so Enter accepts the dialog as well as a click.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmAbout::btnOKClick));

    // A second about box built while one exists leaves the global pointing at the first.
    if (fmAbout == nullptr)
        fmAbout = this;
}

TfmAbout::~TfmAbout()
{
    // Only the instance the global points to clears it.
    if (fmAbout == this)
        fmAbout = nullptr;
}

void TfmAbout::FormShow()
{
    setWindowTitle(m_texts.GetLanguageText(QStringLiteral("SID_ABOUT")));
}

void TfmAbout::btnOKClick()
{
    accept();
}
