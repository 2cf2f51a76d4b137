#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWidget>

#include "support/TestWait.h"

namespace testsupport {

// Where the screenshot tests write their pictures: TOLVEN_SCREENSHOT_DIR when
// set, else screenshots/ in the build folder that holds the test program.
inline QString ScreenshotDir()
{
    QString dir = qEnvironmentVariable("TOLVEN_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        QDir build(QCoreApplication::applicationDirPath());
        while (!build.exists(QStringLiteral("CMakeCache.txt")) && build.cdUp()) {
        }
        dir = build.exists(QStringLiteral("CMakeCache.txt")) ? build.absoluteFilePath(QStringLiteral("screenshots"))
                                                             : QStringLiteral("screenshots");
    }
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

// Shows the widget, lets the window system paint it, saves its picture under
// name in ScreenshotDir() and hides it again; false when it never showed or
// the picture could not be written.
inline bool Shoot(QWidget& w, const QString& name)
{
    w.show();
    if (!waitUntil([&] { return w.isVisible(); }, 3000))
        return false;
    waitUntil([] { return false; }, 300); // let the window system paint
    const bool saved = w.grab().save(QDir(ScreenshotDir()).absoluteFilePath(name));
    w.hide();
    return saved;
}

} // namespace testsupport
