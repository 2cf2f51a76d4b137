// What the channel-name, copy, effect and echo-cancellation dialogs ask of
// the main window, handed to the model and the roles that do it.
#include "mainwindow/FMain.h"

#include "mainwindow/EffectBus.h"
#include "mainwindow/MainForwarders.h"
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
} // namespace

QByteArray TfmMain::StoredChannelName(int channel) const
{
    const auto name = FForwarders->GetChannelNamePtr(channel);
    return QByteArray(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()));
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
    FForwarders->ChangeEffectVolume(std::clamp(volume, 0, 100));
}

void TfmMain::StoreEchoBlock(std::uint32_t word0, std::uint32_t word1)
{
    FEffectBus->StoreEchoParams(word0, word1);
}

void TfmMain::StoreReverbBlock(std::uint32_t word0, std::uint32_t word1)
{
    FEffectBus->StoreReverbParams(word0, word1);
}

void TfmMain::EffectDialogClosed()
{
    FEffectBus->RefreshEffectPage();
}

void TfmMain::SetAecParam(int index, int value)
{
    if (index >= 0 && index <= 6)
        FForwarders->ChangeAec(std::uint16_t(index), std::uint16_t(value));
}
