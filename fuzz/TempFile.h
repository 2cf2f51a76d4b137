#pragma once

// The loaders take a path: each input is written to one file of this process
// first, removed again when the process ends.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

class TempFile
{
public:
    explicit TempFile(const char* ext)
        : m_path(QDir::tempPath() + QStringLiteral("/tolven-fuzz-%1.%2").arg(::getpid()).arg(QLatin1String(ext)))
    {
    }
    ~TempFile() { QFile::remove(m_path); }

    const QString& Write(const QByteArray& data)
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            std::abort();
        return m_path;
    }

private:
    QString m_path;
};
