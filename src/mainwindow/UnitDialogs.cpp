#include "mainwindow/UnitDialogs.h"

#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"
#include "platform/SlotGuard.h"
#include "platform/AnsiText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/ModalSeam.h"

namespace {
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}
} // namespace

void UnitDialogs::Connect()
{
    // The Aux and Eff name labels open nothing.
    auto label = [this](const QString& name) {
        if (auto* l = m_hub.Find<Label>(name))
            l->OnClick = [this](QObject* sender) { Guarded([this, sender] { lbMatrixChNameInAClick(sender); }); };
    };
    for (int i = 0; i < 24; ++i)
        label(QStringLiteral("lbMatrixChNameIn") + Letter(i));
    for (int i = 0; i < 16; ++i)
        label(QStringLiteral("lbMatrixChNameOut") + Letter(i));

    auto item = [this](const char* name, void (UnitDialogs::*handler)()) {
        if (auto* m = m_hub.Find<MenuItem>(QLatin1String(name)))
            m->OnClick = [this, handler](QObject*) { Guarded([this, handler] { (this->*handler)(); }); };
    };
    item("ChNameList", &UnitDialogs::ChNameListClick);
    item("Copy", &UnitDialogs::CopyClick);
    item("TestTone", &UnitDialogs::TestToneClick);
    item("AecCtrl", &UnitDialogs::AecCtrlClick);
    item("PhantomPotent", &UnitDialogs::PhantomPotentClick);
    auto button = [this](const char* name, void (UnitDialogs::*handler)()) {
        if (auto* b = m_hub.Find<BmpButton>(QLatin1String(name)))
            b->OnClick = [this, handler](QObject*) { Guarded([this, handler] { (this->*handler)(); }); };
    };
    button("rzbAecSetAux", &UnitDialogs::rzbAecSetAuxClick);
    button("rzbEffectSetEff", &UnitDialogs::rzbEffectSetEffClick);
}

void UnitDialogs::lbMatrixChNameInAClick(QObject* sender)
{
    auto* label = dynamic_cast<Label*>(sender);
    TfmChannelName* dialog = m_hub.Dialogs().fmChannelName;
    if (label == nullptr || dialog == nullptr)
        return;
    dialog->SetChannel(label->Tag);
    dialog->SetEditName(WideToAnsi(label->Caption()));
    modal::ShowModal(dialog);
}

void UnitDialogs::ChNameListClick()
{
    if (auto* dialog = m_hub.Dialogs().fmChNameList)
        modal::ShowModal(dialog);
}

void UnitDialogs::CopyClick()
{
    if (auto* dialog = m_hub.Dialogs().fmCopy)
        modal::ShowModal(dialog);
}

void UnitDialogs::TestToneClick()
{
    if (auto* dialog = m_hub.Dialogs().fmTest)
        modal::ShowModal(dialog);
}

void UnitDialogs::AecCtrlClick()
{
    if (auto* dialog = m_hub.Dialogs().fmAec)
        modal::ShowModal(dialog);
}

void UnitDialogs::rzbAecSetAuxClick()
{
    AecCtrlClick();
}

void UnitDialogs::rzbEffectSetEffClick()
{
    TfmRvb* dialog = m_hub.Dialogs().fmRvb;
    if (dialog == nullptr)
        return;
    const LUnitControl& unit = m_hub.UnitControl();
    const LEchoBlock echo = unit.GetEchoParams();
    const LReverbBlock reverb = unit.GetReverbParams();
    dialog->SetEchoParams(echo.Word0(), echo.Word1());
    dialog->SetReverbParams(reverb.Word0(), reverb.Word1());
    dialog->SetUpdatingControls(true);
    dialog->ShowFaders(unit.GetEffectVolume());
    dialog->SetUpdatingControls(false);
    modal::ShowModal(dialog);
}

void UnitDialogs::PhantomPotentClick()
{
    if (auto* window = m_hub.Dialogs().fmPhantomPotent) {
        window->show();
        window->raise();
    }
}

void UnitDialogs::ShowDialogsImage()
{
    const LUnitControl& unit = m_hub.UnitControl();
    if (TfmAec* aec = m_hub.Dialogs().fmAec) {
        aec->SetUpdatingControls(true);
        aec->ShowAecParams(unit.GetAecParams());
        aec->SetUpdatingControls(false);
    }
    if (TfmTest* test = m_hub.Dialogs().fmTest)
        test->ShowTestSignal(unit.GetTestSignalKind(), unit.GetTestSineIndex());
}

void UnitDialogs::OnCodecReply(std::span<const std::uint8_t> payload)
{
    if (payload.empty())
        return;
    if (TfmAec* aec = m_hub.Dialogs().fmAec)
        aec->ShowCodecData(payload[0]);
}
