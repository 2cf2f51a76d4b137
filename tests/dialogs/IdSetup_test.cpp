/*
 * Drives the network setup and ID select dialogs through the main window fixture, checking which
 * frames reach the unit, what the boxes show and what is kept after each way of leaving. GoOnline
 * brings the fixture up over USB or the network, waits for loading to settle and clears the sent
 * log, so each test sees only the frames its own steps cause. Over USB, Set sends the ID frame and
 * then the address frame. Over the network, the ID controls are disabled and the ID changes only
 * on the editor's side. Boxes clamp when left, and closing without Set drops the edits.
 */
#include "mainwindow/MainFixture.h"

#include "dialogs/FIdSelect.h"
#include "dialogs/FNetworkSetup.h"
#include "support/WindowClose.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>

using testsupport::waitUntil;

class IdSetupTest : public MainFixture
{
protected:
    // Online over the given kind of link through the fake unit.
    void GoOnline(TLinkPort::Kind kind)
    {
        Start();
        fmNetwork->show();
        if (kind == TLinkPort::Kind::Usb)
            window->ConnectUsb();
        else
            window->ConnectNet();
        // Connecting starts a load from the fake unit. Waiting for it to rest and then clearing
        // log->sent keeps the load's frames out of later checks.
        ASSERT_TRUE(waitUntil([&] { return LoadingChainAtRest(); }));
        log->sent.clear();
    }

    // Replaces the whole text through setText rather than keystrokes, so any clamping waits for
    // Leave or Enter.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->setText(text);
    }

    // Delivers a focus-out event by hand, which the box handles as being left, without moving real
    // focus.
    static void Leave(QLineEdit* edit)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
};

TEST_F(IdSetupTest, SetOverUsbSendsTheIdThenTheAddress)
{
    GoOnline(TLinkPort::Kind::Usb);
    window->Find<MenuItem>(QStringLiteral("NetworkSetup"))->Click();
    // The menu item may show the dialog directly or go through the fixture's modal hook, which
    // records it in shows.
    ASSERT_TRUE(fmNetworkSetup->isVisible() || !shows.empty());
    EXPECT_TRUE(fmNetworkSetup->gbIdSetting->isEnabled());
    // With kLeaveOpen, the modal dialog stays shown after the click, so the test can work on it.
    answerWith = modal::kLeaveOpen;
    window->NetworkSetupClick();
    ASSERT_TRUE(fmNetworkSetup->isVisible());
    // On opening, the boxes hold the unit's current address.
    EXPECT_EQ(fmNetworkSetup->edIp1->text(), QStringLiteral("169"));
    FillNetworkSetup(QStringLiteral("7"), {"192", "168", "1", "50"});
    fmNetworkSetup->bnSet->click();
    EXPECT_FALSE(fmNetworkSetup->isVisible());
    EXPECT_EQ(window->GetUnitId(), 7);
    // Set closes the dialog and applies the ID; the ID frame goes first and the address frame
    // second.
    ASSERT_EQ(InputFrames().size(), 2u);
    EXPECT_EQ(InputFrames()[0].frame, (ByteVector{0x10, 0x02, 0x00, 0x07, 0x02, 0xBB, 0x07, 0x10, 0x03, 0xB8}));
    EXPECT_EQ(InputFrames()[1].frame,
              (ByteVector{0x10, 0x02, 0x00, 0xFD, 0x05, 0xB8, 0xC0, 0xA8, 0x01, 0x32, 0x10, 0x03, 0x1A}));
    EXPECT_TRUE(InputFrames()[0].append && InputFrames()[1].append);
    EXPECT_EQ(window->UnitIpDotted(), QStringLiteral("192.168.1.50"));
}

TEST_F(IdSetupTest, OnlineOverTheNetworkNothingIsSent)
{
    GoOnline(TLinkPort::Kind::Net);
    answerWith = modal::kLeaveOpen;
    window->NetworkSetupClick();
    EXPECT_FALSE(fmNetworkSetup->gbIdSetting->isEnabled());
    EXPECT_FALSE(fmNetworkSetup->edIp3->isEnabled());
    // The disabled ID box is greyed to the base colour 0xC0C0C0.
    EXPECT_EQ(fmNetworkSetup->edId->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    fmNetworkSetup->bnSet->click();
    EXPECT_FALSE(fmNetworkSetup->isVisible());
    EXPECT_TRUE(InputFrames().empty());

    window->SettingIDClick();
    EXPECT_FALSE(fmIdSelect->gnIdNumer->isEnabled());
    fmIdSelect->edId->setText(QStringLiteral("9"));
    fmIdSelect->bnSet->click();
    EXPECT_EQ(window->GetUnitId(), 9);
    // Over the network, the ID select dialog also sends nothing; only the window's ID changes.
    EXPECT_TRUE(InputFrames().empty()) << "the ID changes only on the editor's side";
}

TEST_F(IdSetupTest, BoxesClampWhenLeftAndEmptyBoxesComeBack)
{
    Start();
    answerWith = modal::kLeaveOpen;
    window->NetworkSetupClick();
    Type(fmNetworkSetup->edIp2, QStringLiteral("300"));
    Leave(fmNetworkSetup->edIp2);
    // 300 is out of range for an address part and clamps to 255 when the box is left.
    EXPECT_EQ(fmNetworkSetup->edIp2->text(), QStringLiteral("255"));
    Type(fmNetworkSetup->edId, QStringLiteral("0"));
    Leave(fmNetworkSetup->edId);
    // An ID below 1 clamps up to 1.
    EXPECT_EQ(fmNetworkSetup->edId->text(), QStringLiteral("1"));
    Type(fmNetworkSetup->edId, QStringLiteral("999"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return clamps the same way leaving does: 999 becomes 250.
    QCoreApplication::sendEvent(fmNetworkSetup->edId, &enter);
    EXPECT_EQ(fmNetworkSetup->edId->text(), QStringLiteral("250"));

    Type(fmNetworkSetup->edIp4, QString());
    Leave(fmNetworkSetup->edIp4);
    // An emptied box gets its last value back: 10, the last part of the unit's address.
    EXPECT_EQ(fmNetworkSetup->edIp4->text(), QStringLiteral("10"));

    // Empty at Set: the value comes back, nothing changes, the dialog stays.
    fmNetworkSetup->edId->setText(QString());
    // Set with an empty ID box is refused. The box gets 250 back, and neither the ID nor the
    // address changes, even though edIp2 still reads 255.
    fmNetworkSetup->bnSet->click();
    EXPECT_EQ(fmNetworkSetup->edId->text(), QStringLiteral("250"));
    EXPECT_TRUE(fmNetworkSetup->isVisible());
    EXPECT_EQ(window->GetUnitId(), 1);
    EXPECT_EQ(window->UnitIpDotted(), QStringLiteral("169.254.67.10"));

    fmNetworkSetup->bnExit->click();
    // Exit puts the unit's values back, so the clamped 250 gives way to 1.
    EXPECT_EQ(fmNetworkSetup->edId->text(), QStringLiteral("1"));
}

TEST_F(IdSetupTest, IdSelectRefusesTheCurrentAndOutOfRangeIds)
{
    GoOnline(TLinkPort::Kind::Usb);
    answerWith = modal::kLeaveOpen;
    window->SettingIDClick();
    EXPECT_TRUE(fmIdSelect->gnIdNumer->isEnabled());
    EXPECT_EQ(fmIdSelect->edId->text(), QStringLiteral("1"));
    // Setting the ID the unit already has is refused without a message: the dialog stays and no
    // frame goes out.
    fmIdSelect->bnSet->click();
    EXPECT_TRUE(fmIdSelect->isVisible());
    EXPECT_TRUE(InputFrames().empty());

    // An out-of-range ID such as 251 brings up an information box, which the fixture answers with
    // 1.
    answerWith = 1;
    fmIdSelect->edId->setText(QStringLiteral("251"));
    fmIdSelect->bnSet->click();
    EXPECT_EQ(shows.back().dialog, QStringLiteral("fmInformation"));
    EXPECT_EQ(shows.back().message, QStringLiteral("ID Setting Error"));
    EXPECT_TRUE(InputFrames().empty());
    EXPECT_TRUE(fmIdSelect->isVisible());

    fmIdSelect->edId->setText(QStringLiteral("12"));
    // A valid new ID closes the dialog and sends one ID frame.
    fmIdSelect->bnSet->click();
    EXPECT_FALSE(fmIdSelect->isVisible());
    EXPECT_EQ(window->GetUnitId(), 12);
    ASSERT_EQ(InputFrames().size(), 1u);
    EXPECT_EQ(InputFrames()[0].frame, (ByteVector{0x10, 0x02, 0x00, 0x0C, 0x02, 0xBB, 0x0C, 0x10, 0x03, 0xB8}));
}

TEST_F(IdSetupTest, ClosingWithoutExitDropsTheEditsAndOpeningShowsTheUnitsValues)
{
    GoOnline(TLinkPort::Kind::Usb);
    answerWith = modal::kLeaveOpen;
    // Escape and the close box are each tried in turn, under the same checks.
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Escape", [](QWidget* w) { testsupport::PressEscape(w); }},
        {"close box", [](QWidget* w) { testsupport::PressCloseBox(w); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        window->NetworkSetupClick();
        FillNetworkSetup(QStringLiteral("7"), {"10", "0", "0", "9"});
        fmNetworkSetup->edId->setFocus();
        close(fmNetworkSetup);
        EXPECT_FALSE(fmNetworkSetup->isVisible());
        // After either way, the ID box reads the unit's 1, just as Exit leaves it.
        EXPECT_EQ(fmNetworkSetup->edId->text(), QStringLiteral("1")) << "as Exit leaves it";

        window->NetworkSetupClick();
        EXPECT_EQ(fmNetworkSetup->edId->text(), QStringLiteral("1"));
        // Reopening shows the unit's address across the four boxes.
        EXPECT_EQ(QStringLiteral("%1.%2.%3.%4")
                      .arg(fmNetworkSetup->edIp1->text(), fmNetworkSetup->edIp2->text(), fmNetworkSetup->edIp3->text(),
                           fmNetworkSetup->edIp4->text()),
                  window->UnitIpDotted());
        fmNetworkSetup->bnSet->click();
        // Set on the reopened dialog uses the unit's own ID, so the abandoned 7 has no effect.
        EXPECT_EQ(window->GetUnitId(), 1) << "nothing left of the abandoned ID";
    }

    // The ID changed elsewhere shows at the next opening.
    window->SetUnitId(5);
    // Text left in the box from earlier does not survive the next opening.
    fmNetworkSetup->edId->setText(QStringLiteral("9"));
    window->NetworkSetupClick();
    EXPECT_EQ(fmNetworkSetup->edId->text(), QStringLiteral("5"));
}
