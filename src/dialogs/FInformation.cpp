#include "dialogs/FInformation.h"

#include "mainwindow/FMain.h"
#include "platform/widgets/ColorConvert.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TfmInformation* fmInformation = nullptr;

TfmInformation::TfmInformation(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fmInformation"));
    setFixedSize(330, 160);

    imBase = new QLabel(this);
    imBase->setObjectName(QStringLiteral("imBase"));
    imBase->setGeometry(0, 0, 330, 160);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 8, 310, 100);
    GroupBox1->setAutoFillBackground(true);
    QPalette pal = GroupBox1->palette();
    pal.setColor(QPalette::Window, toQColor(14211288));
    GroupBox1->setPalette(pal);

    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(14, 30, 40, 40);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    lbMessage = new QLabel(GroupBox1);
    lbMessage->setObjectName(QStringLiteral("lbMessage"));
    lbMessage->setGeometry(60, 20, 240, 60);
    lbMessage->setAlignment(Qt::AlignCenter);
    lbMessage->setWordWrap(true);
    lbMessage->setText(QStringLiteral("You Must Connect First !!"));

    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(125, 118, 80, 28);
    btnOK->setText(QStringLiteral("OK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfmInformation::btnOKClick);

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
    if (fmMain == nullptr)
        return;
    setWindowTitle(fmMain->GetLanguageText(QStringLiteral("SID_INFO_TITLE")));
    btnOK->setText(fmMain->GetLanguageText(QStringLiteral("SID_EXIT_OK")));
}

void TfmInformation::btnOKClick()
{
    accept();
}

void TfmInformation::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}
