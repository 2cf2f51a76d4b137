/*
 * The test-signal dialog: four radio buttons whose Tag is the work-mode kind (analog in 0, pink 1,
 * white 2, sine 3) and a list of 31 sine frequencies. A radio click sends CM_MCS_WORK_MODE with
 * that kind and the list's current index. A frequency pick checks the sine radio and sends kind 3.
 * Both paths send nothing while the host reports it is updating controls. ShowTestSignal sets the
 * radios and the list from a kind and an index.
 */
#include "dialogs/FTest.h"

#include "dialogs/FormParts.h"
#include "dialogs/UnitDialogHosts.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/RadioButton.h"

#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

TfmTest::TfmTest(TestSignalDialogHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmTest"));
    setFixedSize(300, 250);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 8, 280, 182);
    auto radio = [this](const char* name, int tag, int y) {
        auto* r = new RadioButton(GroupBox1);
        r->setObjectName(QLatin1String(name));
        r->setGeometry(16, y, 150, 24);
        r->Tag = tag;
        r->SetFontColor(0x000000);
        return r;
    };
    rbAnalogIn = radio("rbAnalogIn", 0, 20);
    rbPinkNoise = radio("rbPinkNoise", 1, 58);
    rbWhiteNoise = radio("rbWhiteNoise", 2, 96);
    rbSineWave = radio("rbSineWave", 3, 134);
    // Checked in the layout, before the handlers are connected.
    rbAnalogIn->setChecked(true);
    for (RadioButton* r : {rbAnalogIn, rbPinkNoise, rbWhiteNoise, rbSineWave})
        r->OnClick = [this](QObject* s) { rbAnalogInClick(s); };
    cbSineFreq = new DropDownList(GroupBox1);
    cbSineFreq->setObjectName(QStringLiteral("cbSineFreq"));
    cbSineFreq->setGeometry(170, 134, 96, 24);
    cbSineFreq->SetItems(SineFrequencies());
    cbSineFreq->SetItemIndex(0);
    // Every pick counts, also of the frequency the list already shows: it
    // turns the sine on when another signal is chosen.
    cbSineFreq->OnSelect = [this](QObject*) { cbSineFreqSelect(); };
    bnExit = formparts::Button(this, QStringLiteral("bnExit"), {190, 204, 100, 32});
    connect(bnExit, &QPushButton::clicked, this, GuardedSlot(this, &TfmTest::bnExitClick));
}

QStringList TfmTest::SineFrequencies()
{
    // The position in this list is the index sent to the unit: index 0 is "20Hz", 17 is "1KHz" and
    // 30 is "20KHz".
    return {"20Hz",   "25Hz",   "31.5Hz",  "40Hz",   "50Hz",   "63Hz",    "80Hz",  "100Hz",
            "125Hz",  "160Hz",  "200Hz",   "250Hz",  "315Hz",  "400Hz",   "500Hz", "630Hz",
            "800Hz",  "1KHz",   "1.25KHz", "1.6KHz", "2KHz",   "2.5KHz",  "3.15KHz", "4KHz",
            "5KHz",   "6.3KHz", "8KHz",    "10KHz",  "12.5KHz", "16KHz",  "20KHz"};
}

void TfmTest::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_TEST_TITLE")));
    bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
    rbAnalogIn->SetCaption(m_host.GetLanguageText(QStringLiteral("SID_ANALOG_IN")));
    rbWhiteNoise->SetCaption(m_host.GetLanguageText(QStringLiteral("SID_WHITE_IN")));
    rbPinkNoise->SetCaption(m_host.GetLanguageText(QStringLiteral("SID_PINK_IN")));
    rbSineWave->SetCaption(m_host.GetLanguageText(QStringLiteral("SID_SINE_IN")));
}

void TfmTest::ShowTestSignal(int kind, int sineIndex)
{
    RadioButton* const radios[] = {rbAnalogIn, rbPinkNoise, rbWhiteNoise, rbSineWave};
    // A kind outside 0-3 leaves the radios as they are.
    if (kind >= 0 && kind < 4)
        radios[kind]->SetChecked(true);
    // Out-of-range indexes are pulled to the ends of the list; 40 shows "20KHz".
    cbSineFreq->SetItemIndex(std::clamp(sineIndex, 0, cbSineFreq->count() - 1));
}

void TfmTest::SendWorkMode(int kind)
{
    // A list with no selection still sends a frequency the unit knows.
    const int index = std::max(cbSineFreq->ItemIndex(), 0);
    m_host.SendCmd(CM_MCS_WORK_MODE(m_host.GetUnitId(), unsigned(kind), unsigned(index)), true);
}

void TfmTest::rbAnalogInClick(QObject* sender)
{
    if (m_host.IsUpdatingControls())
        return;
    auto* radio = dynamic_cast<RadioButton*>(sender);
    if (radio == nullptr)
        return;
    // The radio's Tag is the kind sent.
    SendWorkMode(radio->Tag);
}

void TfmTest::cbSineFreqSelect()
{
    if (m_host.IsUpdatingControls())
        return;
    // Kind 3 is then sent here directly with the picked frequency.
    rbSineWave->SetChecked(true);
    SendWorkMode(3);
}

void TfmTest::bnExitClick()
{
    close();
}
