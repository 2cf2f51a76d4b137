/*
 * Drives the store and recall preset lists together with the one name dialog they share, against a
 * fake host that records stores and recalls. Store rows 0 to 19 are U01 to U20, while recall row 0
 * is F00 and recall row n is Un, so the same preset sits one row lower in the recall list. Names
 * are fixed 14-byte fields padded with spaces, and a store or a name reply renames both lists at
 * once.
 */
#include "FakeDialogHost.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/FakeTransferHost.h"

#include "platform/AnsiText.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include "KeyInput.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected 14-byte field: "Mic" becomes "Mic" plus 11 spaces. Names passed here must be
// at most 14 bytes, since the fill count is 14 minus the length.
QByteArray Padded(const char* name)
{
    QByteArray b(name);
    b.append(14 - b.size(), ' ');
    return b;
}

// Members are built in declaration order, so the host exists before the name dialog, and the name
// dialog exists before the two lists that hold references to it.
struct PresetDialogs : ::testing::Test
{
    FakeDialogHost host;
    TfmStoreName name{host};
    TfmStorePreset store{host, name};
    TfmRecallPreset recall{host, name};

    // Both lists must be linked to the name dialog before any row is selected, because a selection
    // opens it and a store renames through both lists.
    void SetUp() override { name.SetLists(&store, &recall); }
};

TEST_F(PresetDialogs, ListsStartWithDefaultNames)
{
    ASSERT_EQ(store.LineCount(), 20);
    ASSERT_EQ(recall.LineCount(), 21);
    // The number cell is eight characters, right-aligned. The name cell is two spaces followed by
    // the 14-byte field.
    EXPECT_EQ(recall.vledPresetName->item(0, 0)->text(), "     F00");
    EXPECT_EQ(recall.vledPresetName->item(20, 0)->text(), "     U20");
    EXPECT_EQ(store.vledPresetName->item(0, 0)->text(), "     U01");
    EXPECT_EQ(store.vledPresetName->item(4, 1)->text(), "  Default Preset");
    store.show();
    EXPECT_EQ(store.windowTitle(), "Store Preset");
    EXPECT_EQ(store.vledPresetName->horizontalHeaderItem(0)->text(), "SID_NUMBER");
}

TEST_F(PresetDialogs, StoringATypedNameShowsItInBothLists)
{
    store.show();
    store.SelectRow(2); // U03
    ASSERT_TRUE(name.isVisible());
    EXPECT_EQ(name.lTitle->text(), "U03 : ");
    EXPECT_TRUE(name.edName->isEnabled());
    EXPECT_EQ(name.edName->text(), "Default Preset");
    name.edName->setText("Mic");
    keys::Click(name.edName, Qt::Key_Return);

    // Store row 2 reaches the host as slot 2, and the same name then shows in recall row 3.
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].first, 2);
    EXPECT_EQ(host.stores[0].second, Padded("Mic"));
    EXPECT_FALSE(store.isVisible());
    EXPECT_FALSE(name.isVisible());
    EXPECT_EQ(recall.PresetName(3), Padded("Mic"));
    EXPECT_EQ(store.PresetName(2), Padded("Mic"));
    EXPECT_EQ(recall.vledPresetName->item(3, 1)->text(), "  Mic           ");

    recall.show();
    recall.SelectRow(3);
    // The recall side shows the stored name trimmed and disabled, so a recall cannot rename a
    // preset.
    EXPECT_EQ(name.edName->text(), "Mic");
    EXPECT_FALSE(name.edName->isEnabled());
    EXPECT_EQ(name.lTitle->text(), "U03 : ");
}

TEST_F(PresetDialogs, EmptyAndLongNamesBecomeFourteenBytes)
{
    EXPECT_EQ(TfmStoreName::NameField(""), Padded(""));
    // Seven double-byte characters fill the field; the eighth does not fit
    // and is not split.
    const QString chinese = QString::fromUtf8("中文中文中文中文");
    const QByteArray field = TfmStoreName::NameField(chinese);
    ASSERT_EQ(field.size(), 14);
    EXPECT_EQ(AnsiToWide(field), chinese.left(7));
    // The double-byte character takes two bytes after "ab", and ten spaces fill the field to 14.
    EXPECT_EQ(TfmStoreName::NameField(QString::fromUtf8("ab中")), QByteArray("ab\xD6\xD0          "));

    store.show();
    store.SelectRow(0);
    name.edName->clear();
    name.btnOK->click();
    // Clearing the edit stores an all-space field. Reopening the row shows an empty name, so the
    // padding is trimmed on the way back.
    EXPECT_EQ(host.stores.at(0).second, Padded(""));
    store.show();
    store.SelectRow(0);
    EXPECT_TRUE(name.edName->text().isEmpty());
}

TEST_F(PresetDialogs, RecallOfF00AndU05)
{
    recall.show();
    recall.SelectRow(0);
    EXPECT_EQ(name.lTitle->text(), "F00 : ");
    EXPECT_FALSE(name.edName->isEnabled());
    name.btnOK->click();
    recall.show();
    recall.SelectRow(5);
    EXPECT_EQ(name.lTitle->text(), "U05 : ");
    name.btnOK->click();
    // Recall row indexes go to the host unchanged: F00 is 0 and U05 is 5.
    EXPECT_EQ(host.recalls, (std::vector<int>{0, 5}));
    EXPECT_FALSE(recall.isVisible());
    EXPECT_TRUE(host.stores.empty());
}

TEST_F(PresetDialogs, CancelOfTheNameDialogKeepsTheListOpen)
{
    store.show();
    store.SelectRow(4);
    name.bnCancel->click();
    EXPECT_FALSE(name.isVisible());
    EXPECT_TRUE(store.isVisible());
    // Another row re-targets an open name dialog.
    store.SelectRow(6);
    store.SelectRow(7);
    EXPECT_EQ(name.PresetIndex(), 7);
    EXPECT_TRUE(name.StoreMode());
    store.bnCancel->click();
    EXPECT_FALSE(store.isVisible());
    EXPECT_TRUE(host.stores.empty());
}

TEST_F(PresetDialogs, ListsFollowTheNamesTheUnitReports)
{
    PresetListNames lists(recall, store);
    // The transfer's host hands the names to the lists.
    struct Host : FakeTransferHost
    {
        PresetListNames* lists = nullptr;
        void SetRecallPresetName(int line, const std::string& n) override { lists->SetRecallPresetName(line, n); }
        void SetStorePresetName(int line, const std::string& n) override { lists->SetStorePresetName(line, n); }
    } th;
    th.lists = &lists;
    LUnitControl unit;
    PresetTransfer transfer(unit, th);
    recall.SetPresetName(0, "Factory");
    store.SetPresetName(3, "Old");
    // Twenty zero slot bytes put store row 3 back to "Default Preset", while recall row 0, F00,
    // keeps its name.
    transfer.OnPresetSlotsReply(std::vector<std::uint8_t>(20, 0));
    EXPECT_EQ(store.PresetName(3), Padded("Default Preset"));
    EXPECT_EQ(recall.PresetName(0), Padded("Factory"));

    transfer.OnPresetNumberReply(std::vector<std::uint8_t>{0}); // asks for slot 0's name
    // The first byte is the slot, 0, and the next 14 bytes are the name. The zero byte inside the
    // name shows as a space, so "Sta e" lands in store row 0 and recall row 1.
    std::vector<std::uint8_t> reply{0, 'S', 't', 'a', 0, 'e'};
    reply.resize(15, 0);
    transfer.OnPresetNameReply(reply);
    EXPECT_EQ(recall.PresetName(1), Padded("Sta e"));
    EXPECT_EQ(store.PresetName(0), Padded("Sta e"));
    EXPECT_EQ(recall.PresetName(0), Padded("Factory"));
}

TEST_F(PresetDialogs, OfflineStoreRenamesTheListsOnly)
{
    host.linkUp = false;
    store.show();
    store.SelectRow(4);
    name.edName->setText("Band");
    name.btnOK->click();
    EXPECT_EQ(store.PresetName(4), Padded("Band"));
    EXPECT_EQ(recall.PresetName(5), Padded("Band"));
    ASSERT_EQ(host.stores.size(), 1u); // the transfer itself does nothing offline
}

} // namespace
