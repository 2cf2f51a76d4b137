// What the channel-name, copy, effect and echo-cancellation dialogs ask of
// the main window, handed to the model and the roles that do it.
#include "mainwindow/FMain.h"

#include "model/Lunitcontrol.h"
#include "model/PresetTransfer.h"
#include "platform/AnsiText.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace {
constexpr int kNameBytes = 8;

// stand-in until ApplyChannelName lands: the matrix page's name label, then
// the model, which stores the name and sends it.
void ApplyChannelNameStandIn(TfmMain& hub, int channel, const QByteArray& name8)
{
    QString label;
    if (channel >= 0 && channel < 24)
        label = QStringLiteral("lbMatrixChNameIn") + QChar(char16_t(u'A' + channel));
    else if (channel == 24)
        label = QStringLiteral("lbMatrixChNameAux");
    else if (channel == 25)
        label = QStringLiteral("lbMatrixChNameEff");
    else if (channel >= 26 && channel < 42)
        label = QStringLiteral("lbMatrixChNameOut") + QChar(char16_t(u'A' + channel - 26));
    else
        return;
    if (auto* l = hub.Find<Label>(label))
        l->SetCaption(AnsiToWide(name8.left(kNameBytes)));
    hub.UnitControl().SetChannelName(channel, std::string_view(name8.constData(), std::size_t(name8.size())));
}

// stand-in until ChangeAec lands
void ChangeAecStandIn(TfmMain& hub, int index, int value)
{
    if (hub.IsUpdatingControls() || index < 0)
        return;
    hub.UnitControl().SetAecParam(std::uint16_t(index), std::uint8_t(value));
}

// stand-in until ChangeEffectVolume lands
void ChangeEffectVolumeStandIn(TfmMain& hub, int volume)
{
    LUnitControl& unit = hub.UnitControl();
    unit.SetEffect(unit.GetEffectOn(), std::uint16_t(std::clamp(volume, 0, 100)));
}
} // namespace

QByteArray TfmMain::StoredChannelName(int channel) const
{
    const auto record = FUnitControl->GetChannelRecord(channel);
    if (record.size() < std::size_t(kNameBytes))
        return {};
    return QByteArray(reinterpret_cast<const char*>(record.data()), kNameBytes);
}

void TfmMain::RenameChannel(int channel, const QByteArray& name8)
{
    ApplyChannelNameStandIn(*this, channel, name8);
}

void TfmMain::CopyChannel(int source, int target)
{
    // Inputs and outputs only, each to its own kind.
    const bool inputs = source >= 0 && source < 16 && target >= 0 && target < 16;
    const bool outputs = source >= 26 && source < 34 && target >= 26 && target < 34;
    if (inputs || outputs)
        FTransfer->CopyChannelSettings(source, target, true);
}

void TfmMain::SetEffectVolume(int volume)
{
    ChangeEffectVolumeStandIn(*this, volume);
}

// stand-in until StoreEchoParams lands
void TfmMain::StoreEchoBlock(std::uint32_t word0, std::uint32_t word1)
{
    FUnitControl->SetEchoParams(word0, word1);
}

// stand-in until StoreReverbParams lands
void TfmMain::StoreReverbBlock(std::uint32_t word0, std::uint32_t word1)
{
    FUnitControl->SetReverbParams(word0, word1);
}

// stand-in until the Effect page's refresh forwarder lands: the page keeps
// what it showed.
void TfmMain::EffectDialogClosed() {}

void TfmMain::SetAecParam(int index, int value)
{
    ChangeAecStandIn(*this, index, value);
}
