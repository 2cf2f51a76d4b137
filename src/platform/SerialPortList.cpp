/*
 * Lists serial ports from Qt's port info, dropping those whose device file is missing and ttyS
 * ports that sysfs reports as UART type 0. Names are ordered by their letter part, then by their
 * trailing number. SortSerialPorts builds a new list by stable insertion, so entries with equal
 * kind and number keep their input order.
 */
#include "platform/SerialPortList.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace {

// A 8250-family port without a UART reports type 0 in sysfs.
bool IsPhantomUart(const QString& name)
{
    // Only ttyS names are checked; an unreadable type file counts as a real port.
    if (!name.startsWith(QLatin1String("ttyS")))
        return false;
    QFile type(QStringLiteral("/sys/class/tty/%1/type").arg(name));
    if (!type.open(QIODevice::ReadOnly))
        return false;
    return type.readAll().trimmed() == "0";
}

bool SortsBefore(const SerialPortEntry& a, const SerialPortEntry& b)
{
    const QString kindA = SerialPortKind(a.name);
    const QString kindB = SerialPortKind(b.name);
    if (kindA != kindB)
        return kindA < kindB;
    // Numbers compare as integers, so ttyS10 follows ttyS2; a name without digits gets -1 and
    // sorts first of its kind.
    return SerialPortNumber(a.name) < SerialPortNumber(b.name);
}

} // namespace

QList<SerialPortEntry> SystemSerialPorts()
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString path = info.systemLocation();
        if (!QFileInfo::exists(path) || IsPhantomUart(info.portName()))
            continue;
        ports.append({info.portName(), path});
    }
    return ports;
}

QString SerialPortKind(const QString& name)
{
    qsizetype end = name.size();
    while (end > 0 && name[end - 1].isDigit())
        --end;
    return name.left(end);
}

int SerialPortNumber(const QString& name)
{
    const qsizetype start = SerialPortKind(name).size();
    if (start >= name.size())
        return -1;
    bool ok = false;
    const int number = name.mid(start).toInt(&ok);
    return ok ? number : -1;
}

QList<SerialPortEntry> SortSerialPorts(const QList<SerialPortEntry>& ports)
{
    QList<SerialPortEntry> sorted;
    for (const SerialPortEntry& port : ports) {
        qsizetype at = sorted.size();
        while (at > 0 && SortsBefore(port, sorted[at - 1]))
            --at;
        sorted.insert(at, port);
    }
    return sorted;
}
