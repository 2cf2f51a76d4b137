#pragma once

// The main window over its real links, with the simulated unit at the other
// end of a loopback TCP connection, a pty or the in-process USB device.

#include "MainFixture.h"

#include "model/Lunitcontrol.h"

#include <QComboBox>

#include <algorithm>
#include <memory>
#include <string>

namespace simlink {

enum class Transport { Tcp, Serial, Usb };

inline const char* Name(Transport t)
{
    switch (t) {
    case Transport::Tcp: return "TCP";
    case Transport::Serial: return "serial";
    case Transport::Usb: return "USB";
    }
    return "";
}

// The request came over the transport itself (not as a datagram copy).
inline bool Carries(const testsupport::SimUnit::Request& r, Transport t)
{
    using Via = testsupport::SimUnit::Via;
    switch (t) {
    case Transport::Tcp: return r.via == Via::Tcp;
    case Transport::Serial: return r.via == Via::Pty;
    case Transport::Usb: return r.via == Via::Hid;
    }
    return false;
}

} // namespace simlink

class SimUnitFixture : public MainFixture
{
protected:
    using Transport = simlink::Transport;
    using SimUnit = testsupport::SimUnit;

    void TearDown() override
    {
        MainFixture::TearDown();
        sim.reset();
    }

    // A fresh unit holding the state and answering with the identity.
    void NewUnit(const SimUnit::State& held, const std::string& identity = SimUnit::kIdentity)
    {
        window.reset();
        sim = std::make_unique<SimUnit>();
        sim->AnswerAsTolven88(identity);
        sim->SetState(held);
        ports.clear();
        hid = std::make_shared<testsupport::SimHidBackend>();
    }

    TMainOptions RealLinks()
    {
        TMainOptions options = Options();
        options.linkFactory = nullptr;
        options.hidPollMs = 50;
        options.loadPauseMs = 1;
        options.uploadSaveMs = 1;
        return options;
    }

    // The main window with the unit at the other end of the transport; over
    // TCP with the unit chosen from discovery, so that every frame also goes
    // as a datagram, when udpCopies.
    void StartOver(Transport transport, TMainOptions options, bool udpCopies = false)
    {
        switch (transport) {
        case Transport::Tcp:
            ASSERT_TRUE(sim->ListenTcp(0));
            options.net.tcpPort = sim->TcpPort();
            if (udpCopies) {
                ASSERT_TRUE(sim->BindUdp(0));
                options.net.discoveryPort = sim->UdpPort();
                options.net.udpTargetPort = sim->UdpPort();
            }
            Start(std::move(options));
            if (udpCopies)
                ASSERT_TRUE(testsupport::waitUntil(
                    [&] { return window->Find<QComboBox>(QStringLiteral("rzcIpAddress"))->currentIndex() >= 0; }));
            else
                window->SetUnitIp({127, 0, 0, 1});
            break;
        case Transport::Serial: {
            const std::string pty = sim->OpenPty();
            ASSERT_FALSE(pty.empty());
            ports.append({QStringLiteral("ttySIM0"), QString::fromStdString(pty)});
            Start(std::move(options));
            window->SetUnitIp({0, 0, 0, 0});
            break;
        }
        case Transport::Usb:
            hid->Plug("sim-hid", sim->Hid());
            Start(std::move(options));
            break;
        }
    }

    bool LoadingChainDone() const
    {
        return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled();
    }
    void Connect() { window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click(); }

    const std::uint8_t* Image() const { return window->UnitControl().Image().Data(); }

    // The group records and the dump; bytes 48-49 are the editor's own.
    void ExpectImageIsTheUnits(const SimUnit::State& unit) const
    {
        EXPECT_TRUE(std::equal(unit.image.begin(), unit.image.begin() + 48, Image())) << "group records";
        EXPECT_TRUE(std::equal(unit.image.begin() + 50, unit.image.end(), Image() + 50)) << "dump";
    }

    std::unique_ptr<SimUnit> sim;
};
