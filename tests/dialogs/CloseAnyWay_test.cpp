// Every modal dialog of the editor that has buttons of its own, closed by
// Escape and by its close box, leaves exactly what its Cancel, Exit (or OK)
// button leaves: the same frames sent, the same timers running, the same
// link state, the same texts in its boxes and the same texts when it is
// opened again.
//
// Adding a dialog is one row in Dialogs() below:
//   {"row name", open, edit, "exit button objectName"}
// - open: opens the dialog the way the editor does (a menu handler, a button)
//   and returns it; the modal seam leaves it shown without waiting.
// - edit: what a user has typed or done in it before closing (may be empty).
// - the button: the dialog's own Cancel/Exit/OK, found by objectName.
// Optional fields: `exit` (a handler to run instead of clicking the button,
// for a button that is disabled in the state opened) and `reopen` (false
// when opening again starts work of its own, as a scan does).
#include "mainwindow/MainFixture.h"

#include "dialogs/FAbout.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FMatrixClear.h"
#include "dialogs/FPeqRst.h"
#include "dialogs/FIdSelect.h"
#include "dialogs/FLinkSel.h"
#include "platform/widgets/PowerButton.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "mainwindow/EffectBus.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/UnitDialogs.h"
#include "platform/widgets/Label.h"
#include "support/WindowClose.h"

#include <QAction>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <sstream>

using testsupport::waitUntil;

namespace {

enum class Way { Button, Escape, CloseBox };

const char* WayName(Way way)
{
    switch (way) {
    case Way::Button: return "its button";
    case Way::Escape: return "Escape";
    case Way::CloseBox: return "the close box";
    }
    return "";
}

class CloseAnyWay;

struct DialogRow {
    const char* name;
    std::function<QDialog*(CloseAnyWay& t)> open;
    std::function<void(CloseAnyWay& t, QDialog* dialog)> edit;
    const char* exitButton;
    std::function<void(QDialog* dialog)> exit = nullptr;
    bool reopen = true;
};

// Test names and output show the row by its name.
void PrintTo(const DialogRow& row, std::ostream* os)
{
    *os << row.name;
}

std::string Hex(const ByteVector& bytes)
{
    std::ostringstream out;
    for (std::uint8_t b : bytes)
        out << std::hex << int(b) << ' ';
    return out.str();
}

QStringList BoxTexts(const QDialog* dialog)
{
    QStringList texts;
    for (const QLineEdit* box : dialog->findChildren<QLineEdit*>())
        texts << box->objectName() + QLatin1Char('=') + box->text();
    texts.sort();
    return texts;
}

class CloseAnyWay : public MainFixture, public ::testing::WithParamInterface<DialogRow>
{
public:
    static std::vector<DialogRow> Dialogs();

    // Everything a close may have changed, as text, so a difference reads plainly.
    std::string Closed(Way way)
    {
        window.reset();
        log = std::make_shared<fakeunit::Log>();
        unit = std::make_shared<fakeunit::Unit>();
        ports.clear();
        unopenable.clear();
        shows.clear();
        messages.clear();
        Start();
        answerWith = modal::kLeaveOpen;

        const DialogRow& row = GetParam();
        QDialog* dialog = row.open(*this);
        if (dialog == nullptr || !dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not open";
            return {};
        }
        if (row.edit)
            row.edit(*this, dialog);
        const std::size_t sentBefore = log->sent.size();
        const std::size_t showsBefore = shows.size();
        const std::size_t messagesBefore = messages.size();

        switch (way) {
        case Way::Button:
            if (row.exit) {
                row.exit(dialog);
            } else {
                auto* button = dialog->findChild<QPushButton*>(QLatin1String(row.exitButton));
                if (button == nullptr) {
                    ADD_FAILURE() << "no button " << row.exitButton;
                    return {};
                }
                button->click();
            }
            break;
        case Way::Escape: testsupport::PressEscape(dialog); break;
        case Way::CloseBox: testsupport::PressCloseBox(dialog); break;
        }

        std::ostringstream out;
        out << "shown: " << dialog->isVisible() << '\n';
        out << "sent:";
        for (std::size_t i = sentBefore; i < log->sent.size(); ++i)
            out << " [" << Hex(log->sent[i].frame) << (log->sent[i].append ? "+" : "") << ']';
        out << "\nshown after:";
        for (std::size_t i = showsBefore; i < shows.size(); ++i)
            out << ' ' << shows[i].dialog.toStdString() << '/' << shows[i].message.toStdString();
        for (std::size_t i = messagesBefore; i < messages.size(); ++i)
            out << " message/" << messages[i].toStdString();
        QStringList timers;
        for (const QTimer* timer : window->findChildren<QTimer*>())
            if (timer->isActive() && !timer->objectName().isEmpty()) // the forms' own timers
                timers << timer->objectName();
        timers.sort();
        out << "\nrunning: " << timers.join(QLatin1Char(' ')).toStdString();
        out << "\nlinks: " << window->HasAnyLink() << " up: " << window->IsLinkUp()
            << " identified: " << window->IsIdentified() << " unit: " << int(window->GetUnitId()) << ' '
            << window->UnitIpDotted().toStdString();
        out << "\nlink button: " << window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled() << " Connect: " << window->Find<MenuItem>(QStringLiteral("Connect"))->isEnabled()
            << " Connected: " << window->Find<MenuItem>(QStringLiteral("Connected"))->isEnabled();
        out << "\nboxes: " << BoxTexts(dialog).join(QLatin1Char(' ')).toStdString();
        if (row.reopen) {
            QDialog* again = row.open(*this);
            out << "\nopened again: "
                << (again != nullptr ? BoxTexts(again).join(QLatin1Char(' ')).toStdString() : std::string("-"));
        }
        return out.str();
    }

    // Types into a box of the dialog as a user leaves it: text there, not confirmed.
    static void Type(QDialog* dialog, const char* box, const QString& text)
    {
        auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(box));
        ASSERT_NE(edit, nullptr) << box;
        edit->setFocus();
        edit->setText(text);
    }
};

std::vector<DialogRow> CloseAnyWay::Dialogs()
{
    return {
        {"ScanWhileTrying",
         [](CloseAnyWay& t) -> QDialog* {
             t.unit->silent = true; // the network candidate is being tried
             t.window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
             EXPECT_TRUE(waitUntil([&] { return t.window->HasNetLink(); }));
             return fmNetwork;
         },
         nullptr, "btnExit",
         // Demo is disabled while a scan runs; closing does what it does.
         [](QDialog*) { fmNetwork->btnExitClick(); }, false},
        {"ScanAfterLinkBroken",
         [](CloseAnyWay& t) -> QDialog* {
             t.ports.append({QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0")});
             t.unopenable << QStringLiteral("/dev/ttyUSB0");
             t.window->SetUnitIp({0, 0, 0, 0});
             t.window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
             // The port failed; the buttons are back while its watchdog still runs.
             EXPECT_TRUE(waitUntil([&] { return fmNetwork->btnExit->isEnabled(); }));
             return fmNetwork;
         },
         nullptr, "btnExit", nullptr, false},
        {"IdAndAddressSetup",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->NetworkSetupClick();
             return fmNetworkSetup;
         },
         [](CloseAnyWay&, QDialog* d) {
             CloseAnyWay::Type(d, "edIp4", QStringLiteral("50"));
             CloseAnyWay::Type(d, "edId", QStringLiteral("7"));
         },
         "bnExit"},
        {"IdSelect",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->SettingIDClick();
             return fmIdSelect;
         },
         [](CloseAnyWay&, QDialog* d) { CloseAnyWay::Type(d, "edId", QStringLiteral("9")); }, "bnExit"},
        {"LockSetup",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Files().LockSetupClick();
             return t.window->Dialogs().fmLockSetup;
         },
         [](CloseAnyWay&, QDialog* d) { CloseAnyWay::Type(d, "edName", QStringLiteral("12")); }, "btnExit"},
        {"UnlockPromptWaitingForTheVerdict",
         [](CloseAnyWay& t) -> QDialog* {
             modal::ShowModal(t.window->Dialogs().fmLockPassWord);
             return t.window->Dialogs().fmLockPassWord;
         },
         [](CloseAnyWay& t, QDialog* d) {
             CloseAnyWay::Type(d, "edName", QStringLiteral("1234"));
             t.window->Dialogs().fmLockPassWord->btnOK->click();
         },
         "bnCancel"},
        {"StorePresetList",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Files().StorePresetClick();
             return t.window->Dialogs().fmStorePreset;
         },
         nullptr, "bnCancel"},
        {"RecallPresetList",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Files().RecallPresetClick();
             return t.window->Dialogs().fmRecallPreset;
         },
         nullptr, "bnCancel"},
        {"PresetName",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Files().StorePresetClick();
             t.window->Dialogs().fmStorePreset->SelectRow(3);
             return t.window->Dialogs().fmStoreName;
         },
         [](CloseAnyWay&, QDialog* d) { CloseAnyWay::Type(d, "edName", QStringLiteral("Live")); }, "bnCancel"},
        {"Information",
         [](CloseAnyWay&) -> QDialog* {
             modal::ShowModal(fmInformation);
             return fmInformation;
         },
         nullptr, "btnOK"},
        {"About",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->AboutClick();
             return fmAbout;
         },
         nullptr, "btnOK"},
        {"Quit",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->close();
             return t.window->Dialogs().fmExit;
         },
         nullptr, "btnCancel"},
        {"FactoryDefault",
         [](CloseAnyWay& t) -> QDialog* {
             modal::ShowModal(t.window->Dialogs().fmFactory);
             return t.window->Dialogs().fmFactory;
         },
         nullptr, "bnCancel"},
        {"MatrixClear",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Find<BmpButton>(QStringLiteral("rzbMatrixClear"))->Click();
             return t.window->Dialogs().fmMatrixClear;
         },
         nullptr, "btnCancel"},
        {"LinkEditor",
         [](CloseAnyWay& t) -> QDialog* {
             modal::ShowModal(t.window->Dialogs().fmLinkSel);
             return t.window->Dialogs().fmLinkSel;
         },
         // Two clicks that Set would apply: In3 joins In1, Out2 joins Out1.
         [](CloseAnyWay& t, QDialog*) {
             QTest::mouseClick(t.window->Dialogs().fmLinkSel->Cell(true, 2, 0), Qt::LeftButton);
             QTest::mouseClick(t.window->Dialogs().fmLinkSel->Cell(false, 1, 0), Qt::LeftButton);
         },
         "bnExit"},
        {"EqReset",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Dialogs().fmPeqRst->SetChannel(3);
             modal::ShowModal(t.window->Dialogs().fmPeqRst);
             return t.window->Dialogs().fmPeqRst;
         },
         nullptr, "btnCancel"},
        {"ChannelName",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->UnitDialogRole().lbMatrixChNameInAClick(t.window->Find<Label>(QStringLiteral("lbMatrixChNameInC")));
             return t.window->Dialogs().fmChannelName;
         },
         [](CloseAnyWay&, QDialog* d) { CloseAnyWay::Type(d, "edName", QStringLiteral("Kick")); }, "bnCancel"},
        {"ChannelNameList",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Commands().ChNameListClick();
             return t.window->Dialogs().fmChNameList;
         },
         [](CloseAnyWay&, QDialog* d) { CloseAnyWay::Type(d, "edMatrixChNameOutB", QStringLiteral("Sub")); },
         "btnCancel"},
        {"ChannelCopy",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Commands().CopyClick();
             return t.window->Dialogs().fmCopy;
         },
         nullptr, "bnExit"},
        {"TestSignal",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Commands().TestToneClick();
             return t.window->Dialogs().fmTest;
         },
         nullptr, "bnExit"},
        // The effect and echo-cancellation dialogs close by their close box only.
        {"Effect",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Effect().rzbEffectSetEffClick(nullptr);
             return t.window->Dialogs().fmRvb;
         },
         nullptr, "", [](QDialog* d) { d->close(); }},
        {"EchoCancellation",
         [](CloseAnyWay& t) -> QDialog* {
             t.window->Commands().AecCtrlClick();
             return t.window->Dialogs().fmAec;
         },
         nullptr, "", [](QDialog* d) { d->close(); }},
    };
}

TEST_P(CloseAnyWay, LeavesWhatItsOwnButtonLeaves)
{
    const std::string byButton = Closed(Way::Button);
    ASSERT_FALSE(byButton.empty());
    EXPECT_NE(byButton.find("shown: 0"), std::string::npos) << byButton;
    for (Way way : {Way::Escape, Way::CloseBox})
        EXPECT_EQ(Closed(way), byButton) << "closed by " << WayName(way);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, CloseAnyWay, ::testing::ValuesIn(CloseAnyWay::Dialogs()),
                         [](const ::testing::TestParamInfo<DialogRow>& info) { return std::string(info.param.name); });

} // namespace
