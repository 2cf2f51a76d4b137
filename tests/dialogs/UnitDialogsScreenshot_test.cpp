// Pictures of the channel-name, name-list, copy, effect, echo-cancellation,
// phantom, test-signal and lock dialogs as a user sees them, in English and
// Chinese. Run by hand under a display:
//   xvfb-run -a tests_dialogs --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
#include "FakeDialogHost.h"
#include "dialogs/FAec.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FCopy.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FRvb.h"
#include "dialogs/FTest.h"
#include "platform/AnsiText.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/TrackBar.h"
#include "resources/LanguageTable.h"
#include "support/Screenshots.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct LanguageHost : FakeDialogHost
{
    QString language;
    QString GetLanguageText(const QString& key) const override { return language::Text(language, key); }
};

void Shoot(QWidget& w, const QString& name)
{
    EXPECT_TRUE(testsupport::Shoot(w, name)) << name.toStdString();
}

// Saves the picture of the next modal box and closes it.
void ShootNextBox(const QString& name)
{
    QTimer::singleShot(300, [name] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << name.toStdString();
        EXPECT_TRUE(box->grab().save(QDir(testsupport::ScreenshotDir()).absoluteFilePath(name))) << name.toStdString();
        box->reject();
    });
}

} // namespace

TEST(UnitDialogsScreenshot, DISABLED_EveryDialogInBothLanguages)
{
    for (const char* language : {"English", "ChineseGB"}) {
        LanguageHost host;
        host.language = QLatin1String(language);
        host.names.insert(2, AnsiField(QStringLiteral("Kick"), 8));
        host.names.insert(26, AnsiField(QStringLiteral("主音箱左"), 8));
        host.names.insert(25, AnsiField(QStringLiteral("Reverb"), 8));
        const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(language));

        TfmChannelName name(host);
        name.SetChannel(2);
        name.SetEditName("Kick");
        Shoot(name, QStringLiteral("channel-name") + suffix);

        TfmChNameList list(host);
        Shoot(list, QStringLiteral("channel-name-list") + suffix);

        TfmCopy copy(host);
        Shoot(copy, QStringLiteral("channel-copy") + suffix);

        TfmRvb effect(host);
        Shoot(effect, QStringLiteral("effect") + suffix);

        TfmAec aec(host);
        aec.SetUpdatingControls(true);
        aec.ShowAecParams({6, 0, 4, 4, 2, 0});
        aec.SetUpdatingControls(false);
        aec.ShowAecLevels(-10, -30, -20, 0);
        Shoot(aec, QStringLiteral("echo-cancellation") + suffix);
        // The engineering groups beyond the client area, widened for a look.
        aec.setFixedSize(910, 272);
        Shoot(aec, QStringLiteral("echo-cancellation-test-groups") + suffix);

        TfmPhantomPotent phantom(host);
        phantom.Find<TrackBar>(QStringLiteral("isGainInC"))->SetPosition(-13);
        Shoot(phantom, QStringLiteral("phantom") + suffix);

        TfmTest test(host);
        Shoot(test, QStringLiteral("test-signal") + suffix);

        TfmLockSetup lock(host);
        Shoot(lock, QStringLiteral("lock-setup") + suffix);
        TfmLockPassWord unlock(host);
        unlock.show();
        unlock.edName->setText(QStringLiteral("AB12"));
        Shoot(unlock, QStringLiteral("unlock") + suffix);

        // The refusal of a malformed register address, as the real box shows it.
        ShootNextBox(QStringLiteral("echo-cancellation-refusal") + suffix);
        aec.edAddress->setText(QStringLiteral("23"));
        aec.bnRead->click();
        // The question before a formed file name replaces a file, with its buttons.
        const auto text = [&host](const char* key) { return host.GetLanguageText(QLatin1String(key)); };
        ShootNextBox(QStringLiteral("replace-question") + suffix);
        modal::Ask(nullptr, QStringLiteral("TOLVEN88"),
                   (text("SID_FILE_EXISTS") + QLatin1Char('\n') + text("SID_FILE_REPLACE")).arg(QStringLiteral("live.prs")),
                   text("SID_YES"), text("SID_NO"));
    }
}
