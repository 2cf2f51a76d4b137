/*
 * Registers controls of one form by object name and looks them up again. Add takes a control only
 * when it is non-null, has a name and that name is not already held; the first holder keeps the
 * name. Find returns a control only when both the exact name and the requested kind match, and
 * FindObject matches by name alone.
 */
#include "platform/widgets/ControlRegistry.h"

#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(ControlRegistry, EveryNameOnceAndLookUpsByKind)
{
    QWidget form;
    ControlRegistry registry;
    auto* fader = new TrackBar(&form);
    fader->setObjectName("isGainBackupInA");
    auto* button = new BmpButton(&form);
    button->setObjectName("rzbMuteBackupInA");
    auto* twin = new BmpButton(&form);
    twin->setObjectName("rzbMuteBackupInA");
    auto* nameless = new BmpButton(&form);

    EXPECT_TRUE(registry.Add(fader));
    EXPECT_TRUE(registry.Add(button));
    EXPECT_FALSE(registry.Add(twin));      // a name stands once
    EXPECT_FALSE(registry.Add(nameless));  // no name, no entry
    EXPECT_FALSE(registry.Add(nullptr));
    // Only fader and button were taken out of the five calls to Add.
    EXPECT_EQ(registry.Count(), 2);

    EXPECT_EQ(registry.Find<TrackBar>("isGainBackupInA"), fader);
    EXPECT_EQ(registry.Find<BmpButton>("rzbMuteBackupInA"), button); // the first one stays
    EXPECT_EQ(registry.Find<BmpButton>("isGainBackupInA"), nullptr); // wrong kind
    EXPECT_EQ(registry.Find<TrackBar>("isGainBackupInQ"), nullptr);  // no such name
    EXPECT_EQ(registry.Find<TrackBar>("isgainbackupina"), nullptr);  // names are exact
    EXPECT_EQ(registry.FindObject("rzbMuteBackupInA"), button);
}
