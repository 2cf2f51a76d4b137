/*
 * Wires the main menu items to their handlers and carries out the commands that do not deal with
 * files. Connect finds each item by object name and installs a click handler wrapped in Guarded;
 * an item that is not found gets no handler. Most handlers just open a dialog from the hub's
 * Dialogs, and a null dialog is ignored. The factory reset checks the connection both before
 * opening its dialog and again when started. Memorize, Forget and U01 share one handler: it tells
 * them apart by Tag, moves the check mark, stores the status in the model, sends it to the unit
 * and sets the link time-out.
 */
#include "mainwindow/MainCommands.h"

#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/ModalSeam.h"

#include <functional>

namespace {
// Link time-out applied right after the working-status command is sent.
constexpr int kStatusTimeoutMs = 10000;
// The three items share MemorizeClick, so this list is walked both to hook them up and to move the
// check mark.
constexpr const char* kStatusItems[] = {"Memorize", "Forget", "U01"};

void ShowModalForm(QDialog* dialog)
{
    if (dialog != nullptr)
        modal::ShowModal(dialog);
}
} // namespace

void MainCommands::Connect()
{
    // The handler is copied into the item's OnClick by value, so it outlives this lambda.
    auto on = [this](const char* name, std::function<void(QObject*)> handler) {
        if (auto* item = m_hub.Find<MenuItem>(QLatin1String(name)))
            item->OnClick = [handler](QObject* sender) { Guarded([&] { handler(sender); }); };
    };
    on("FactoryDefault", [this](QObject*) { FactoryDefaultClick(); });
    for (const char* name : kStatusItems)
        on(name, [this](QObject* sender) { MemorizeClick(sender); });
    on("Rs232Code", [this](QObject*) { Rs232CodeClick(); });
    on("Link", [this](QObject*) { LinkClick(); });
    on("Copy", [this](QObject*) { CopyClick(); });
    on("Lock", [this](QObject*) { LockClick(); });
    on("TestTone", [this](QObject*) { TestToneClick(); });
    on("ChNameList", [this](QObject*) { ChNameListClick(); });
    on("SubCtrl", [this](QObject*) { SubCtrlClick(); });
    on("GroupCtrl", [this](QObject*) { GroupCtrlClick(); });
    on("AecCtrl", [this](QObject*) { AecCtrlClick(); });
    on("PhantomPotent", [this](QObject*) { PhantomPotentClick(); });
    on("BlockDiagram", [this](QObject*) { BlockDiagramClick(); });
    on("ConnectHelp", [this](QObject*) { ConnectHelpClick(); });
}

bool MainCommands::RequireConnection()
{
    // Both conditions are needed: a link that is up but not yet identified still shows the
    // connect-first message.
    if (m_hub.IsLinkUp() && m_hub.IsIdentified())
        return true;
    m_hub.ShowInformation(m_hub.GetLanguageText(QStringLiteral("SID_INFO_CON_FIRST")));
    return false;
}

void MainCommands::FactoryDefaultClick()
{
    if (RequireConnection())
        ShowModalForm(m_hub.Dialogs().fmFactory);
}

void MainCommands::StartFactoryDefault()
{
    if (RequireConnection())
        m_hub.Transfer().StartFactoryDefault();
}

void MainCommands::MemorizeClick(QObject* sender)
{
    auto* chosen = dynamic_cast<MenuItem*>(sender);
    if (chosen == nullptr)
        return;
    // Example: choosing the item with Tag 1 checks that item and unchecks the other two; any item
    // with a different Tag is unchecked.
    for (const char* name : kStatusItems)
        if (auto* item = m_hub.Find<MenuItem>(QLatin1String(name)))
            item->SetChecked(item->Tag == chosen->Tag);
    // The Tag (0-2) is used as the status value for both the model and the command sent to the
    // unit.
    m_hub.UnitControl().SetWorkingStatus(std::uint16_t(chosen->Tag));
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), mcs::MCS_WORK_STATUS, std::uint8_t(chosen->Tag)), true);
    m_hub.SetLinkTimeout(kStatusTimeoutMs);
}

void MainCommands::Rs232CodeClick()
{
    const Forms& forms = m_hub.Dialogs();
    // The English dialog is used only when the language is exactly "English"; any other language
    // gets fmRs232Cmd.
    if (m_hub.FLanguage == QLatin1String("English"))
        ShowModalForm(forms.fmRs232CmdEnglish);
    else
        ShowModalForm(forms.fmRs232Cmd);
}

void MainCommands::LinkClick()
{
    ShowModalForm(m_hub.Dialogs().fmLinkSel);
}

void MainCommands::CopyClick()
{
    ShowModalForm(m_hub.Dialogs().fmCopy);
}

void MainCommands::LockClick()
{
    ShowModalForm(m_hub.Dialogs().fmLockSetup);
}

void MainCommands::TestToneClick()
{
    ShowModalForm(m_hub.Dialogs().fmTest);
}

void MainCommands::ChNameListClick()
{
    ShowModalForm(m_hub.Dialogs().fmChNameList);
}

void MainCommands::SubCtrlClick()
{
    ShowModalForm(m_hub.Dialogs().fmSubCtrl);
}

void MainCommands::GroupCtrlClick()
{
    ShowModalForm(m_hub.Dialogs().fmGroupCtrl);
}

void MainCommands::AecCtrlClick()
{
    ShowModalForm(m_hub.Dialogs().fmAec);
}

void MainCommands::PhantomPotentClick()
{
    // This dialog is shown non-modally, unlike the others, which go through ShowModalForm.
    if (TfmPhantomPotent* dialog = m_hub.Dialogs().fmPhantomPotent)
        dialog->show();
}
