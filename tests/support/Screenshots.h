#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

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

} // namespace testsupport
