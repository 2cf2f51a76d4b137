/*
 * Handles the line/mic switch, the preamplifier steps and the phantom power of the 16 inputs in
 * two places. The shared editor's controls, named with an InA suffix, act on the selected channel.
 * The Gain page's controls, named BackupIn plus the input's letter, act on their Tag. Each handler
 * updates the widgets, sends the value through UnitControl and mirrors it to linked channels
 * through Groups. Editor handlers also copy their state onto the selected input's Gain-page
 * controls; Gain-page handlers leave the editor alone. Connect hooks all of these controls up,
 * together with the five feedback-level buttons.
 */
#include "mainwindow/MicStrips.h"

#include "mainwindow/FMain.h"
#include "mainwindow/LinkGroups.h"
#include "model/Lunitcontrol.h"
#include "platform/SlotGuard.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"

namespace {

// The last item of each level list; every line/mic toggle resets the list to it.
constexpr int kLineItem = 50; // "0 dB"
// Item 0 is the top step, with value 51. Item 50 gives 1, the same value the switch sends when it
// turns mic on, while 0 means line.
constexpr int kMicTop = 51;   // item i stands for mic value 51 - i

// Name of an input's Gain-page control: Backup("rzbPhantom", 2) gives rzbPhantomBackupInC.
QString Backup(const char* role, int input)
{
    return QLatin1String(role) + QStringLiteral("BackupIn") + QChar(char16_t(u'A' + input));
}

bool IsInput(int c)
{
    return c >= 0 && c < 16;
}

} // namespace

// Gain-page line/mic button, whose Tag is the input. Either way the list returns to the 0 dB item,
// so mic starts at value 1 and line sends 0.
void MicStrips::rzbLineBackupInAClick(QObject* sender)
{
    auto* line = dynamic_cast<BmpButton*>(sender);
    if (line == nullptr || !IsInput(line->Tag))
        return;
    const int c = line->Tag;
    auto* combo = m_hub.Find<ComboBox>(Backup("rzcLine", c));
    auto* phantom = m_hub.Find<BmpButton>(Backup("rzbPhantom", c));
    auto* arrows = m_hub.Find<UpDown>(Backup("udLine", c));
    if (combo == nullptr || phantom == nullptr || arrows == nullptr)
        return;
    {
        // The list is reset while UpdatingGuard holds the hub's updating flag, and the flag is
        // released at the closing brace, before the unit is written.
        UpdatingGuard fill(m_hub.FUpdatingControls);
        combo->SetItemIndex(kLineItem);
    }
    // Down() already shows the state after the click: down means mic.
    const bool mic = line->Down();
    line->SetCaption(m_hub.GetLanguageText(mic ? QStringLiteral("SID_POTENT_MIC") : QStringLiteral("SID_POTENT_LINE")));
    combo->setEnabled(mic);
    arrows->setEnabled(mic);
    // Switching to line releases the phantom button before disabling it, so it cannot stay pressed
    // while greyed out.
    if (!mic)
        phantom->SetDown(false);
    phantom->setEnabled(mic);
    const int value = mic ? 1 : 0;
    m_hub.UnitControl().SetMicGain(c, std::uint8_t(value));
    m_hub.Groups().MirrorMicLineToLinked(c, value);
}

// Editor line/mic button acting on the selected channel. The resulting state, the enabled flags,
// the caption and the list item are then copied onto that input's Gain-page controls.
void MicStrips::rzbLineInAClick(QObject* sender)
{
    auto* line = dynamic_cast<BmpButton*>(sender);
    const int c = m_hub.SelectedChannel();
    if (line == nullptr || !IsInput(c))
        return;
    auto* pageLine = m_hub.Find<BmpButton>(Backup("rzbLine", c));
    auto* pageArrows = m_hub.Find<UpDown>(Backup("udLine", c));
    auto* pageCombo = m_hub.Find<ComboBox>(Backup("rzcLine", c));
    auto* pagePhantom = m_hub.Find<BmpButton>(Backup("rzbPhantom", c));
    auto* combo = m_hub.Find<ComboBox>(QStringLiteral("rzcLineInA"));
    auto* arrows = m_hub.Find<UpDown>(QStringLiteral("udLineInA"));
    auto* phantom = m_hub.Find<BmpButton>(QStringLiteral("rzbPhantomInA"));
    // All seven controls must exist; if any one is missing, nothing changes and nothing is sent.
    if (!pageLine || !pageArrows || !pageCombo || !pagePhantom || !combo || !arrows || !phantom)
        return;
    {
        UpdatingGuard fill(m_hub.FUpdatingControls);
        combo->SetItemIndex(kLineItem);
        // The page list copies the editor list's index, so both show the 0 dB item.
        pageCombo->SetItemIndex(combo->ItemIndex());
    }
    const bool mic = line->Down();
    pageLine->SetDown(mic);
    line->SetCaption(m_hub.GetLanguageText(mic ? QStringLiteral("SID_POTENT_MIC") : QStringLiteral("SID_POTENT_LINE")));
    combo->setEnabled(mic);
    arrows->setEnabled(mic);
    if (!mic)
        phantom->SetDown(false);
    phantom->setEnabled(mic);
    pagePhantom->SetDown(phantom->Down());
    pagePhantom->setEnabled(phantom->isEnabled());
    pageCombo->setEnabled(combo->isEnabled());
    pageArrows->setEnabled(arrows->isEnabled());
    pageLine->SetCaption(line->Caption());
    const int value = mic ? 1 : 0;
    m_hub.UnitControl().SetMicGain(c, std::uint8_t(value));
    m_hub.Groups().MirrorMicLineToLinked(c, value);
}

// The direction normally comes from the arrows, but a new value above Max counts as up and one
// below Min as down, so clicks at either end still step. Up moves to a lower item (more gain) and
// down to a higher one, stopping at item 0 and at the line item 50. Example: from item 20, up
// gives item 19 and sends 51 - 19 = 32.
void MicStrips::Step(int c, const UpDown& arrows, int newValue, UpDown::TUpDownDirection direction, bool editor)
{
    bool up = direction == UpDown::TUpDownDirection::updUp;
    bool down = direction == UpDown::TUpDownDirection::updDown;
    if (newValue > arrows.Max()) {
        up = true;
        down = false;
    } else if (newValue < arrows.Min()) {
        up = false;
        down = true;
    }
    auto* pageCombo = m_hub.Find<ComboBox>(Backup("rzcLine", c));
    // When editor is true, the editor's list steps and the page list copies it; otherwise the page
    // list itself is stepped.
    auto* combo = editor ? m_hub.Find<ComboBox>(QStringLiteral("rzcLineInA")) : pageCombo;
    if (combo == nullptr || pageCombo == nullptr)
        return;
    const int index = combo->ItemIndex();
    if (up && index > 0)
        combo->SetItemIndex(index - 1);
    else if (down && index < kLineItem)
        combo->SetItemIndex(index + 1);
    if (editor)
        pageCombo->SetItemIndex(combo->ItemIndex());
    // A list without a selection counts as the line item.
    const int item = combo->ItemIndex() < 0 ? kLineItem : combo->ItemIndex();
    const int value = kMicTop - item;
    m_hub.UnitControl().SetMicGain(c, std::uint8_t(value));
    m_hub.Groups().MirrorMicLineToLinked(c, value);
}

// Gain-page arrows: the Tag is the input, and allowChange is left as it was.
void MicStrips::udLineBackupInAChangingEx(QObject* sender, bool&, int newValue, UpDown::TUpDownDirection direction)
{
    auto* arrows = dynamic_cast<UpDown*>(sender);
    if (arrows != nullptr && IsInput(arrows->Tag))
        Step(arrows->Tag, *arrows, newValue, direction, false);
}

// Editor arrows: they act on the selected channel, so they need it to be one of the 16 inputs.
void MicStrips::udLineInAChangingEx(QObject* sender, bool&, int newValue, UpDown::TUpDownDirection direction)
{
    auto* arrows = dynamic_cast<UpDown*>(sender);
    const int c = m_hub.SelectedChannel();
    if (arrows != nullptr && IsInput(c))
        Step(c, *arrows, newValue, direction, true);
}

// Gain-page phantom button, whose Tag is the input. It sends 1 or 0 from the button's new state
// and mirrors that state to linked inputs.
void MicStrips::rzbPhantomBackupInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || !IsInput(button->Tag))
        return;
    const bool d = button->Down();
    m_hub.UnitControl().SetPhantom(button->Tag, d ? 1 : 0);
    m_hub.Groups().MirrorPhantomToLinked(button->Tag, d);
}

// Editor phantom button: the new state is copied to the selected input's Gain-page button before
// it is sent.
void MicStrips::rzbPhantomInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    const int c = m_hub.SelectedChannel();
    if (button == nullptr || !IsInput(c))
        return;
    auto* page = m_hub.Find<BmpButton>(Backup("rzbPhantom", c));
    if (page == nullptr)
        return;
    const bool d = button->Down();
    page->SetDown(d);
    m_hub.UnitControl().SetPhantom(c, d ? 1 : 0);
    m_hub.Groups().MirrorPhantomToLinked(c, d);
}

// The five level buttons send their Tag, 0-4, as the level. It is sent for EditChannel, not for
// SelectedChannel.
void MicStrips::rzbFbtLevel0InAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || button->Tag < 0 || button->Tag > 4)
        return;
    m_hub.UnitControl().SetFbqLevel(m_hub.EditChannel(), std::uint8_t(button->Tag));
}

void MicStrips::Connect()
{
    using Click = void (MicStrips::*)(QObject*);
    using Changing = void (MicStrips::*)(QObject*, bool&, int, UpDown::TUpDownDirection);
    // Names not in the registry are skipped. Each handler runs inside Guarded and receives the
    // control as its sender.
    auto button = [this](const QString& name, Click handler) {
        if (auto* b = m_hub.Find<BmpButton>(name))
            b->OnClick = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    auto arrows = [this](const QString& name, Changing handler) {
        if (auto* u = m_hub.Find<UpDown>(name)) {
            // Only a direction: every click counts, also at either end.
            u->SetAskBeyondEnds(true);
            u->OnChangingEx = [this, handler](QObject* s, bool& allow, int value, UpDown::TUpDownDirection direction) {
                Guarded([&] { (this->*handler)(s, allow, value, direction); });
            };
        }
    };
    button(QStringLiteral("rzbLineInA"), &MicStrips::rzbLineInAClick);
    button(QStringLiteral("rzbPhantomInA"), &MicStrips::rzbPhantomInAClick);
    arrows(QStringLiteral("udLineInA"), &MicStrips::udLineInAChangingEx);
    // The Gain page's controls for the 16 inputs, letters A to P.
    for (int n = 0; n < 16; ++n) {
        button(Backup("rzbLine", n), &MicStrips::rzbLineBackupInAClick);
        button(Backup("rzbPhantom", n), &MicStrips::rzbPhantomBackupInAClick);
        arrows(Backup("udLine", n), &MicStrips::udLineBackupInAChangingEx);
    }
    // rzbFbtLevel0InA to rzbFbtLevel4InA share one handler and are told apart by Tag.
    for (int level = 0; level < 5; ++level)
        button(QStringLiteral("rzbFbtLevel%1InA").arg(level), &MicStrips::rzbFbtLevel0InAClick);
}
