/*
 * Builds eight fader columns, one per input, each with a +48V toggle button below it, and
 * registers their controls in FControls. Moving a fader shows the step's attenuation and sends the
 * step to the unit; clicking a button sends its up or down state. Both handlers find the input
 * from the sender's Tag, which runs from 0 to 7.
 */
#include "dialogs/FPhantomPotent.h"

#include "dialogs/FaderColumn.h"
#include "dialogs/PresetDialogHost.h"
#include "model/McsCommands.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QGroupBox>
#include <QLabel>

namespace {
// The window width follows from these: 8 + 8*(70+4) + 4 = 604 pixels.
constexpr int kInputs = 8, kColumnWidth = 70, kColumnHeight = 300;

QChar Letter(int n)
{
    return QChar(char16_t(u'A' + n));
}
} // namespace

TfmPhantomPotent::TfmPhantomPotent(DialogCommandHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmPhantomPotent"));
    setWindowTitle(QStringLiteral("Phantom and  Potentiometer Control"));
    setFixedSize(8 + kInputs * (kColumnWidth + 4) + 4, kColumnHeight + 16);
    for (int n = 0; n < kInputs; ++n) {
        // Names end in the letters A-H for inputs 0-7; isGainInAChange finds a column's box as
        // cvdGainIn plus that letter.
        const QByteArray group = "rzgGainIn" + QByteArray(1, char('A' + n));
        const QByteArray label = "lbGainIn" + QByteArray(1, char('A' + n));
        const QByteArray stem = "GainIn" + QByteArray(1, char('A' + n));
        const FaderSpec spec{group.constData(), label.constData(), stem.constData(), -32, 0, 6, n};
        FaderColumn c =
            MakeFaderColumn(this, FControls, spec, {8 + n * (kColumnWidth + 4), 8, kColumnWidth, kColumnHeight});
        c.label->setText(QStringLiteral("In%1").arg(n + 1));
        c.bar->SetPosition(0);
        // The bar is 40 pixels shorter to leave room for the phantom button placed 6 pixels under
        // it.
        c.bar->resize(c.bar->width(), c.bar->height() - 40);
        c.box->SetText(StepText(0));
        c.bar->OnChange = [this](QObject* s) { isGainInAChange(s); };

        auto* phantom = new BmpButton(c.group);
        phantom->setObjectName(QStringLiteral("rzbGainPhantomIn") + Letter(n));
        phantom->setGeometry(8, c.bar->y() + c.bar->height() + 6, kColumnWidth - 16, 28);
        phantom->SetGroupIndex(5);
        phantom->SetAllowAllUp(true);
        phantom->SetCaption(QStringLiteral("+48V"));
        phantom->Tag = n;
        phantom->OnClick = [this](QObject* s) { rzbGainPhantomInAClick(s); };
        FControls.Add(phantom);
    }
}

// Steps 0-12 count 1 dB each, 13-24 count 2 dB each, and higher steps 3 dB each. For example, step
// 20 gives 12+8*2 = 28 dB and step 30 gives 36+6*3 = 54 dB.
int TfmPhantomPotent::AttenuationDb(int step)
{
    if (step <= 12)
        return step;
    if (step <= 24)
        return 12 + (step - 12) * 2;
    return 36 + (step - 24) * 3;
}

QString TfmPhantomPotent::StepText(int step)
{
    const int d = AttenuationDb(step);
    // Zero shows as a plus value with a padded digit, any other step as a minus value, for example
    // step 20 gives -28.0dB.
    return d == 0 ? QString::asprintf("+%2d.0dB", d) : QString::asprintf("-%2d.0dB", d);
}

void TfmPhantomPotent::isGainInAChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    // Ignores senders that are not track bars or whose Tag is outside 0-7, so Letter never goes
    // past H.
    if (bar == nullptr || bar->Tag < 0 || bar->Tag >= kInputs)
        return;
    auto* box = Find<ValueBox>(QStringLiteral("cvdGainIn") + Letter(bar->Tag));
    if (box == nullptr)
        return;
    // The bar's position is negated to get the step, so a position of -20 means step 20.
    const int step = -bar->Position();
    box->SetText(StepText(step));
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_MIC_GAIN, std::uint8_t(bar->Tag), std::uint8_t(step)),
                   false);
}

void TfmPhantomPotent::rzbGainPhantomInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    // Sends 1 while the button is down and 0 when it is up, for the input in its Tag.
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_PHANTOM, std::uint8_t(button->Tag),
                              std::uint8_t(button->Down() ? 1 : 0)),
                   false);
}
