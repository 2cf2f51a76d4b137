#pragma once

// Main-window options whose network side stays on loopback: discovery and
// datagrams go to 127.0.0.1, TCP to the discard port until a test aims it.
#include "mainwindow/FMain.h"

namespace testsupport {

inline TMainOptions LoopbackOptions()
{
    TMainOptions options;
    options.autoConnect = false;
    options.net.udpPort = 0;
    options.net.multicastGroup = QHostAddress(QStringLiteral("127.0.0.1"));
    options.net.discoveryPort = 9;
    options.net.broadcastOverride = QStringLiteral("127.0.0.1");
    options.net.discoveryTextPort = 9;
    options.net.tcpPort = 9;
    return options;
}

} // namespace testsupport
