/*
 * Tests the editor's network side against loopback sockets in the unit's place: the UDP discovery
 * frames, the sorted list of units that answered, which datagrams reach the link, how TCP bytes
 * are cut into frames and what the traffic view lists. NetworkTest's Answer sends a datagram from
 * a chosen 127.x address to the window's bound UDP port. StartWithServer and then ConnectToServer
 * put a QTcpServer where the unit would be, so they are called in that order. NetworkTrafficTest
 * instead runs the simulated unit over its real TCP link.
 */
#include "SimUnitFixture.h"

#include "dialogs/FHidData.h"
#include "dialogs/FNetworkSetup.h"
#include "model/McsCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <poll.h>

using testsupport::waitUntil;

class NetworkTest : public MainFixture
{
protected:
    // A datagram to the editor's UDP endpoint from the given loopback address.
    void Answer(const char* from, const ByteVector& bytes = {0x01})
    {
        auto socket = std::make_unique<QUdpSocket>();
        // Port 0 lets the system pick a free port. Binding to the given loopback address makes it
        // the datagram's source, which the window lists and filters by.
        ASSERT_TRUE(socket->bind(QHostAddress(QLatin1String(from)), 0));
        socket->writeDatagram(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()),
                              QHostAddress::LocalHost, window->BoundUdpPort());
        // The socket is kept in senders for the fixture's life instead of being destroyed when
        // Answer returns.
        senders.push_back(std::move(socket));
    }

    // The address list's items in display order; it is empty before any answer.
    QStringList Listed() const
    {
        QStringList list;
        for (int i = 0; i < window->Find<QComboBox>(QStringLiteral("rzcIpAddress"))->count(); ++i)
            list << window->Find<QComboBox>(QStringLiteral("rzcIpAddress"))->itemText(i);
        return list;
    }

    // The window aimed at a TCP server the test plays the unit on.
    void StartWithServer(QTcpServer& server)
    {
        // Port 0 gives a free port, which is handed to the window as its TCP port before Start.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        TMainOptions options = Options();
        options.net.tcpPort = server.serverPort();
        Start(std::move(options));
    }

    // Connects the network link to that server; the peer it accepted, or
    // none when the connection did not come.
    std::unique_ptr<QTcpSocket> ConnectToServer(QTcpServer& server)
    {
        window->SetClientAddress(QStringLiteral("127.0.0.1"));
        fmNetwork->show();
        unit->silent = true;
        window->ConnectNet();
        // Both waits return nullptr on time-out, so each caller ASSERTs the peer before using it.
        if (!waitUntil([&] { return server.hasPendingConnections(); }))
            return nullptr;
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        if (!waitUntil([&] { return window->ClientSocket->state() == QAbstractSocket::ConnectedState; }))
            return nullptr;
        return peer;
    }

    std::vector<std::unique_ptr<QUdpSocket>> senders;
};

TEST_F(NetworkTest, DiscoverySendsTheFrameAndTheText)
{
    QUdpSocket frameSink;
    QUdpSocket textSink;
    ASSERT_TRUE(frameSink.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(textSink.bind(QHostAddress::LocalHost, 0));
    TMainOptions options = Options();
    options.net.discoveryPort = frameSink.localPort();
    options.net.discoveryTextPort = textSink.localPort();
    Start(std::move(options));
    // Discovery goes to both ports, so both sinks must receive a datagram.
    ASSERT_TRUE(waitUntil([&] { return frameSink.hasPendingDatagrams() && textSink.hasPendingDatagrams(); }));
    const QByteArray frame = frameSink.receiveDatagram().data();
    EXPECT_EQ(frame, QByteArray::fromHex("100200010116100317"));
    const QByteArray text = textSink.receiveDatagram().data();
    // The 28 characters plus the terminating zero byte give 29 bytes.
    EXPECT_EQ(text.size(), 29);
    EXPECT_EQ(text, QByteArray("Discovery: Who is out there?", 29));
    EXPECT_FALSE(window->LocalAddress().isEmpty());
    EXPECT_TRUE(window->BroadcastAddress().endsWith(QStringLiteral(".255")));
}

TEST_F(NetworkTest, AnswersFillASortedList)
{
    Start();
    Answer("127.0.0.20");
    ASSERT_TRUE(waitUntil([&] { return Listed().size() == 1; }));
    // The first answer is selected at once.
    EXPECT_EQ(window->UnitIpDotted(), QStringLiteral("127.0.0.20"));
    Answer("127.0.0.5");
    ASSERT_TRUE(waitUntil([&] { return Listed().size() == 2; }));
    // The fourth octet weighs most: 127.2.1.5 before 127.1.0.200.
    Answer("127.1.0.200");
    Answer("127.2.1.5");
    Answer("127.0.0.5");
    ASSERT_TRUE(waitUntil([&] { return Listed().size() == 4; }));
    // A predicate that never holds just runs events for 50 ms, so a late extra row would still
    // show.
    waitUntil([&] { return false; }, 50);
    EXPECT_EQ(Listed(), QStringList({"127.0.0.5", "127.2.1.5", "127.0.0.20", "127.1.0.200"}));
    EXPECT_EQ(window->Find<QComboBox>(QStringLiteral("rzcIpAddress"))->currentIndex(), 0);
    EXPECT_EQ(window->UnitIpDotted(), QStringLiteral("127.0.0.5"));
    // The setup dialog's last field shows the selected unit's fourth octet, 5.
    EXPECT_EQ(fmNetworkSetup->edIp4->text(), QStringLiteral("5"));

    // Choosing an entry aims at it; the scan button starts over.
    window->Find<QComboBox>(QStringLiteral("rzcIpAddress"))->setCurrentIndex(2);
    // The change handler is called directly after setCurrentIndex.
    window->Network().rzcIpAddressChange();
    EXPECT_EQ(window->UnitIpDotted(), QStringLiteral("127.0.0.20"));
    window->Network().sbIpScanClick();
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(NetworkTest, DatagramsReachTheLinkOnlyFromTheUnit)
{
    Start();
    Answer("127.0.0.7");
    ASSERT_TRUE(waitUntil([&] { return Listed().size() == 1; }));
    fmNetwork->show();
    // After ConnectNet the link exists, with the fixture's unit limited to the handshake.
    unit->handshakeOnly = true;
    window->ConnectNet();
    ASSERT_TRUE(window->HasNetLink());
    const ByteVector reply = fakeunit::Reply(1, 0x01);
    Answer("127.0.0.9", reply);
    Answer("127.0.0.7", reply);
    Answer("127.0.0.7", {0x10, 0x02, 0x01}); // too short to be a frame
    ByteVector two = reply;
    two.insert(two.end(), reply.begin(), reply.end());
    Answer("127.0.0.7", two); // a datagram may carry more than one frame
    ASSERT_TRUE(waitUntil([&] { return log->received.size() >= 3; }));
    waitUntil([&] { return false; }, 50);
    ASSERT_EQ(log->received.size(), 3u);
    for (const ByteVector& r : log->received)
        EXPECT_EQ(r, reply);
    EXPECT_EQ(Listed(), QStringList({"127.0.0.7"})) << "the list stays while a network link exists";
}

TEST_F(NetworkTest, TcpFramesAreJoinedAcrossReadsAndNeverWrittenAgain)
{
    QTcpServer server;
    StartWithServer(server);
    const std::unique_ptr<QTcpSocket> peer = ConnectToServer(server);
    ASSERT_TRUE(peer);

    fmHidData->show();
    const ByteVector poll = LCmd(1, 0x12).Pack();
    // The poll goes out as one 9-byte frame, which the peer reads whole.
    window->NetWrite(poll);
    QByteArray got;
    ASSERT_TRUE(waitUntil([&] { got += peer->readAll(); return got.size() >= 9; }));
    EXPECT_EQ(got, QByteArray::fromHex("100200010112100313"));

    // Two frames in one write, then one frame cut in three writes, garbage first.
    const ByteVector ack = fakeunit::Reply(1, 0x01);
    const ByteVector name = fakeunit::Reply(1, 0x29, {3, 'S', 't', 'a', 'g', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const auto bytes = [](const ByteVector& v) {
        return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
    };
    // Both acks arrive in one write and come out as two received frames.
    peer->write(bytes(ack) + bytes(ack));
    ASSERT_TRUE(waitUntil([&] { return log->received.size() == 2; }));
    // One 0x55 byte precedes the name frame. The whole is sent as 4 bytes, then 10, then the rest,
    // each written out before the next is queued.
    const QByteArray cut = QByteArray("\x55", 1) + bytes(name);
    peer->write(cut.left(4));
    ASSERT_TRUE(waitUntil([&] { return peer->bytesToWrite() == 0; }));
    peer->write(cut.mid(4, 10));
    ASSERT_TRUE(waitUntil([&] { return peer->bytesToWrite() == 0; }));
    peer->write(cut.mid(14));
    ASSERT_TRUE(waitUntil([&] { return log->received.size() == 3; }));
    EXPECT_EQ(log->received[0], ack);
    EXPECT_EQ(log->received[1], ack);
    EXPECT_EQ(log->received[2], name);

    // Reading on for 50 ms leaves got at the poll's 9 bytes.
    waitUntil([&] { got += peer->readAll(); return false; }, 50);
    EXPECT_EQ(got.size(), 9) << "nothing is written again for a read that holds no single frame";
    QStringList lines;
    for (int i = 0; i < fmHidData->hbHidData->count(); ++i)
        lines << fmHidData->hbHidData->item(i)->text();
    // Each frame is listed once as a read line, the acks at 9 bytes each. The leading 0x55 byte
    // shows in none of them.
    EXPECT_EQ(lines.filter(QStringLiteral("NET R ")),
              QStringList({TrafficLine("NET R ", ack.data(), 9), TrafficLine("NET R ", ack.data(), 9),
                           TrafficLine("NET R ", name.data(), static_cast<int>(name.size()))}));
    EXPECT_TRUE(lines.filter(QStringLiteral("NET RW")).isEmpty());
}

// Before the link counts a time-out as the unit's silence it asks for what
// the sockets hold: a reply that came while the window was busy reaches it
// then, over TCP and as a datagram, without waiting for the read events.
TEST_F(NetworkTest, WhatTheSocketsHoldReachesTheLinkWhenItAsks)
{
    QTcpServer server;
    StartWithServer(server);
    Answer("127.0.0.7"); // the unit, whose datagrams reach the link
    ASSERT_TRUE(waitUntil([&] { return Listed().size() == 1; }));
    const std::unique_ptr<QTcpSocket> peer = ConnectToServer(server);
    ASSERT_TRUE(peer);
    // From here on this thread runs no event: the window is busy.
    const auto heldFor = [](qintptr socket) {
        // Polling the raw descriptor waits in the kernel for up to kMustHappenMs without running
        // Qt events. The bytes are then held but not yet read by the window, until NetTakeArrived.
        pollfd p{static_cast<int>(socket), POLLIN, 0};
        return ::poll(&p, 1, testsupport::kMustHappenMs) > 0;
    };
    const auto bytes = [](const ByteVector& v) {
        return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
    };

    const ByteVector ack = fakeunit::Reply(1, 0x01);
    peer->write(bytes(ack));
    ASSERT_TRUE(peer->waitForBytesWritten(testsupport::kMustHappenMs));
    ASSERT_TRUE(heldFor(window->ClientSocket->socketDescriptor()));
    const std::size_t before = log->received.size();
    // One call takes exactly the one held ack.
    window->NetTakeArrived();
    ASSERT_EQ(log->received.size(), before + 1);
    EXPECT_EQ(log->received.back(), ack);

    const ByteVector name = fakeunit::Reply(1, 0x29, {3, 'S', 't', 'a', 'g', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Answer("127.0.0.7", name);
    // The name comes as a datagram from the listed unit. It is held on the UDP socket and taken
    // the same way.
    ASSERT_TRUE(heldFor(window->IdUDPServer->socketDescriptor()));
    window->NetTakeArrived();
    ASSERT_EQ(log->received.size(), before + 2);
    EXPECT_EQ(log->received.back(), name);

    // Nothing held: nothing is read, and the socket stays connected.
    window->NetTakeArrived();
    EXPECT_EQ(log->received.size(), before + 2);
    EXPECT_EQ(window->ClientSocket->state(), QAbstractSocket::ConnectedState);
    // UnknownSocketError means the socket has recorded no error.
    EXPECT_EQ(window->ClientSocket->error(), QAbstractSocket::UnknownSocketError);
}

TEST_F(NetworkTest, SetUnitIpPacksTheAddressForTheSetUpId)
{
    Start();
    fmNetwork->show();
    unit->silent = true;
    window->ConnectNet();
    log->sent.clear();
    // The octets 192, 168, 0 and 50 appear as 0xC0 0xA8 0x00 0x32 in the one frame sent, and
    // UnitIpDotted reads the address back.
    window->SetUnitIp({192, 168, 0, 50});
    ASSERT_EQ(log->sent.size(), 1u);
    EXPECT_EQ(log->sent[0].frame,
              (ByteVector{0x10, 0x02, 0x00, 0xFD, 0x05, 0xB8, 0xC0, 0xA8, 0x00, 0x32, 0x10, 0x03, 0x1B}));
    EXPECT_EQ(window->UnitIpDotted(), QStringLiteral("192.168.0.50"));
}

TEST_F(NetworkTest, HiddenTrafficWindowCollectsOnlyUdpLines)
{
    Start();
    fmNetwork->show();
    unit->silent = true;
    window->ConnectNet();
    const ByteVector poll = LCmd(1, 0x12).Pack();
    window->NetWrite(poll);
    Answer("127.0.0.3", fakeunit::Reply(1, 0x01));
    ASSERT_TRUE(waitUntil([&] { return fmHidData->hbHidData->count() == 1; }));
    waitUntil([&] { return false; }, 50);
    ASSERT_EQ(fmHidData->hbHidData->count(), 1);
    // Each byte is printed as two hex digits followed by a space.
    EXPECT_EQ(fmHidData->hbHidData->item(0)->text(), QStringLiteral("UDP R 10 02 01 00 01 01 10 03 00 "));
}

class NetworkTrafficTest : public SimUnitFixture
{
};

// The traffic view lists the network's written frames from their second
// byte, the password of an unlock hidden there as on the other lines.
TEST_F(NetworkTrafficTest, WrittenFramesAreListedWithoutTheirLeadingByteAndPasswordsHidden)
{
    NewUnit(SimUnit::SampleState());
    TMainOptions options = RealLinks();
    options.linkClock = &standingClock;
    // The simulated unit with its sample state, over real TCP, with a link clock that stands
    // still.
    StartOver(Transport::Tcp, std::move(options));
    fmHidData->show();
    Connect();
    ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
    window->SendCmd(CM_MCS_PASS_SUBMIT(1, 0, "1234"), true);
    const auto written = [] {
        QStringList lines;
        for (int i = 0; i < fmHidData->hbHidData->count(); ++i)
            if (fmHidData->hbHidData->item(i)->text().startsWith(QLatin1String("NET W ")))
                lines << fmHidData->hbHidData->item(i)->text();
        return lines;
    };
    // The test waits until the unlock frame has been written, since the lines are gathered
    // asynchronously.
    ASSERT_TRUE(waitUntil([&] { return !written().filter(QStringLiteral(" 2D 00 ")).isEmpty(); }));
    const QStringList lines = written();
    EXPECT_EQ(lines.front().toStdString(), "NET W 02 00 01 01 10 10 03 11 ") << "the handshake";
    const QString unlock = lines.filter(QStringLiteral(" 2D 00 ")).front();
    // The four password characters show as four "**" pairs.
    EXPECT_TRUE(unlock.startsWith(QStringLiteral("NET W 02 00 01 06 2D 00 ** ** ** ** 10 03 "))) << qPrintable(unlock);
}
