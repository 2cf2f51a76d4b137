/*
 * Builds a fixed-size message window centred on the screen. It holds a full-size background label,
 * a filled group box with the standard information icon and a wrapping centred message, and a
 * default OK button that accepts the dialog. The first instance becomes fmInformation until it is
 * destroyed. FormShow replaces the title and the button caption with the host's language texts
 * each time.
 */
#include "dialogs/FInformation.h"

#include "dialogs/FormParts.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/ColorConvert.h"
#include "platform/widgets/FormPosition.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TfmInformation* fmInformation = nullptr;

TfmInformation::TfmInformation(DialogTextHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_texts(host)
{
    setObjectName(QStringLiteral("fmInformation"));
    setFixedSize(330, 160);
    SetFormPosition(this, TPosition::poScreenCenter);

    // imBase covers the whole client area and is created first, so the group box and the button
    // are stacked above it.
    imBase = formparts::Label(this, QStringLiteral("imBase"), QRect(0, 0, 330, 160));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 8, 310, 100);
    GroupBox1->setAutoFillBackground(true);
    QPalette pal = GroupBox1->palette();
    // The background colour is given as one integer to toQColor; autoFillBackground must be on for
    // the Window role to be painted.
    pal.setColor(QPalette::Window, toQColor(14211288));
    GroupBox1->setPalette(pal);

    Image1 = formparts::Label(GroupBox1, QStringLiteral("Image1"), QRect(14, 30, 40, 40));
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    lbMessage = formparts::Label(GroupBox1, QStringLiteral("lbMessage"), QRect(60, 20, 240, 60));
    lbMessage->setAlignment(Qt::AlignCenter);
    lbMessage->setWordWrap(true);
    // This default text stays until a caller sets lbMessage; FormShow does not touch it.
    lbMessage->setText(QStringLiteral("You Must Connect First !!"));

    btnOK = formparts::Button(this, QStringLiteral("btnOK"), QRect(125, 118, 80, 28));
    btnOK->setText(QStringLiteral("OK"));
    // As the default button, OK is pressed by Enter.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmInformation::btnOKClick));

    if (fmInformation == nullptr)
        fmInformation = this;
}

TfmInformation::~TfmInformation()
{
    if (fmInformation == this)
        fmInformation = nullptr;
}

void TfmInformation::FormShow()
{
    setWindowTitle(m_texts.GetLanguageText(QStringLiteral("SID_INFO_TITLE")));
    btnOK->setText(m_texts.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
}

void TfmInformation::btnOKClick()
{
    accept();
}
