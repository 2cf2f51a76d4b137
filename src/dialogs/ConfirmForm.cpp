/*
 * Builds the confirmation layout every subclass shares from one Shape: object names, icon choice
 * and language keys all come from it. The constructor lays out widgets once, and FormShow fetches
 * all four texts from the host each time the dialog is shown. OK and Cancel run the subclass's
 * OkClick and CancelClick through guarded slots. Because reject() also routes to CancelClick,
 * subclasses close through CloseForm rather than reject().
 */
#include "dialogs/ConfirmForm.h"

#include "dialogs/FormParts.h"
#include "dialogs/PresetDialogHost.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/ColorConvert.h"
#include "platform/widgets/FormPosition.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int kWidth = 340, kHeight = 160;
constexpr TColor kBoxColour = 14211288; // light grey
} // namespace

TConfirmForm::TConfirmForm(DialogTextHost& host, const Shape& shape, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
    , m_shape(shape)
{
    setObjectName(QLatin1String(shape.formName));
    setFixedSize(kWidth, kHeight);
    SetFormPosition(this, TPosition::poScreenCenter);

    // Created before every other child, so the full-size base label stacks beneath them.
    imBase = formparts::Label(this, QStringLiteral("imBase"), QRect(0, 0, kWidth, kHeight));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 8, kWidth - 20, 100);
    GroupBox1->setAutoFillBackground(true);
    // Auto-fill is needed for the box to paint its Window palette colour instead of the form's.
    QPalette pal = GroupBox1->palette();
    pal.setColor(QPalette::Window, toQColor(kBoxColour));
    GroupBox1->setPalette(pal);

    int textLeft = 10;
    // With the icon the message starts at 60 rather than 10. In the 320-wide box that leaves it
    // 250 wide instead of 300.
    if (shape.withIcon) {
        Image1 = formparts::Label(GroupBox1, QStringLiteral("Image1"), QRect(14, 30, 40, 40));
        Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
        textLeft = 60;
    }
    m_message = formparts::Label(GroupBox1, QLatin1String(shape.messageName),
                                 QRect(textLeft, 16, GroupBox1->width() - textLeft - 10, 70));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);

    // Both buttons are 90 wide with a 20-pixel gap, centred on the form: x 70 and x 180.
    btnOK = formparts::Button(this, QStringLiteral("btnOK"), QRect(kWidth / 2 - 100, 118, 90, 30));
    m_cancel = formparts::Button(this, QLatin1String(shape.cancelName), QRect(kWidth / 2 + 10, 118, 90, 30));
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot([this] { OkClick(); }));
    connect(m_cancel, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
}

void TConfirmForm::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QLatin1String(m_shape.titleKey)));
    m_message->setText(m_host.GetLanguageText(QLatin1String(m_shape.messageKey)));
    btnOK->setText(m_host.GetLanguageText(QLatin1String(m_shape.okKey)));
    m_cancel->setText(m_host.GetLanguageText(QLatin1String(m_shape.cancelKey)));
}

// Only CancelClick runs here, so the dialog stays open unless the subclass's Cancel path closes it
// itself.
void TConfirmForm::reject()
{
    CancelClick();
}
