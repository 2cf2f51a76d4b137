#pragma once

// A main window whose links are in-process fakes: each frame sent is recorded
// and a scripted unit answers it on the next turn of the event loop.

#include "dialogs/FInformation.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "mainwindow/FMain.h"
#include "platform/Clock.h"
#include "platform/widgets/ModalSeam.h"
#include "support/Activation.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"
#include "support/TestWait.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fakeunit {

// A reply as the unit frames it: its ID in the sender byte.
inline ByteVector Reply(std::uint8_t sender, std::uint8_t code, const ByteVector& payload = {})
{
    return testsupport::SimUnit::PackReply(sender, {code, payload});
}

inline ByteVector Bytes(const std::string& text)
{
    return ByteVector(text.begin(), text.end());
}

struct Sent {
    TLinkPort::Kind kind;
    ByteVector frame;
    bool append;
    bool lastWord = false; // written ahead of the queue (the last word)
    std::uint8_t code() const { return frame.size() > 5 ? frame[5] : 0; }
};

// What the scripted unit does.
struct Unit {
    std::uint8_t id = 1;
    std::optional<std::uint8_t> replyId; // another sender byte than id
    std::string identity = "ZOLKTOLVEN88 V013 TOLVEN88 DSP";
    std::uint8_t lock = 0;
    bool silent = false;
    bool handshakeOnly = false;
};

struct Log {
    std::vector<Sent> sent;
    int opened = 0;
    int closed = 0;
    std::vector<std::pair<TLinkPort::Kind, QString>> made;
    std::vector<ByteVector> received; // bytes handed to Receive
    std::optional<int> pollId;
    std::vector<int> timeouts;
};

class FakeLink : public TLinkPort
{
public:
    FakeLink(Kind kind, std::shared_ptr<Log> log, std::shared_ptr<Unit> unit, bool opens)
        : m_kind(kind), m_log(std::move(log)), m_unit(std::move(unit)), m_opens(opens) {}
    ~FakeLink() override = default;

    bool Open() override
    {
        ++m_log->opened;
        return m_opens;
    }
    void Close() override
    {
        ++m_log->closed;
        m_open = false;
    }
    void SendFrame(const ByteVector& frame, bool append, const ByteVector&) override
    {
        if (!m_open)
            return;
        m_log->sent.push_back({m_kind, frame, append});
        Answer(frame);
    }
    void WriteLastWord(const ByteVector& frame) override
    {
        if (m_open)
            m_log->sent.push_back({m_kind, frame, false, true});
    }
    void SetTimeout(int ms) override { m_log->timeouts.push_back(ms); }
    void SetRetryLimit(int) override {}
    void SuspendKeepAlive(bool) override {}
    void SetPollUnitId(std::uint8_t id) override { m_log->pollId = id; }
    void Receive(const std::uint8_t* bytes, int count) override { m_log->received.emplace_back(bytes, bytes + count); }

private:
    void Answer(const ByteVector& frame)
    {
        const Unit& unit = *m_unit;
        if (unit.silent || frame.size() < 6)
            return;
        const std::uint8_t sender = unit.replyId.value_or(unit.id);
        std::optional<ByteVector> reply;
        switch (frame[5]) {
        case 0x10: reply = Reply(sender, 0x10); break;
        case 0x13:
            if (!unit.handshakeOnly)
                reply = Reply(sender, 0x13, Bytes(unit.identity));
            break;
        case 0x2C: reply = Reply(sender, 0x2C, {0, 0, 0, 0, 0, unit.lock}); break;
        case 0x22: reply = Reply(sender, 0x22, ByteVector(20, 0)); break;
        default: break;
        }
        if (!reply)
            return;
        // As the worker does: the reply arrives later, on the GUI thread.
        QTimer::singleShot(0, &m_context, [frameCopy = *reply] {
            if (fmMain != nullptr)
                fmMain->WMLinkFrame(frameCopy);
        });
    }

    Kind m_kind;
    std::shared_ptr<Log> m_log;
    std::shared_ptr<Unit> m_unit;
    bool m_opens;
    bool m_open = true;
    QObject m_context;
};

} // namespace fakeunit

struct ModalShow {
    QString dialog;
    QString message;
    std::size_t framesSentBefore;
    qint64 atMs;
};

class MainFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clock.start();
        modal::SetDialogAnswer([this](QDialog* dialog) {
            shows.push_back({dialog->objectName(),
                             dialog == fmInformation ? fmInformation->lbMessage->text() : QString(),
                             log->sent.size(), clock.elapsed()});
            if (dialog == fmNetwork)
                return modal::kLeaveOpen;
            return answerWith;
        });
        modal::SetMessageAnswer([this](const QString&, const QString& text) { messages.push_back(text); });
    }

    void TearDown() override
    {
        window.reset();
        modal::ClearAnswers();
    }

    TMainOptions Options()
    {
        TMainOptions options = testsupport::LoopbackOptions();
        options.serialPorts = [this] { return ports; };
        options.hid = hid;
        options.linkFactory = [this](TLinkPort::Kind kind, const QString& path) -> std::unique_ptr<TLinkPort> {
            log->made.emplace_back(kind, path);
            const bool opens = !(kind == TLinkPort::Kind::Serial && unopenable.contains(path));
            return std::make_unique<fakeunit::FakeLink>(kind, log, unit, opens);
        };
        return options;
    }

    void Start(TMainOptions options)
    {
        window = std::make_unique<TfmMain>(nullptr, std::move(options));
        TScanTimes times;
        times.run = 1;
        times.connect = 1;
        times.linkBroken = 1;
        // An attempt ends with its unit's reply, however slow the machine; a
        // test that waits for an attempt's watchdog sets a short one.
        times.usbWatchdog = kAttemptWatchdogMs;
        times.netWatchdog = kAttemptWatchdogMs;
        times.comWatchdog = kAttemptWatchdogMs;
        fmNetwork->SetTimes(times);
    }
    static constexpr int kAttemptWatchdogMs = 30000;

    // A watchdog that ends each silent serial attempt, still long enough that
    // a loaded machine sees the attempt before the next one replaces it.
    static void ShortComWatchdog(int ms = 1500)
    {
        TScanTimes times = fmNetwork->Times();
        times.comWatchdog = ms;
        fmNetwork->SetTimes(times);
    }
    void Start() { Start(Options()); }

    // Codes of the frames sent, in order.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& s : log->sent)
            codes.push_back(s.code());
        return codes;
    }

    bool Online() const { return window->IsIdentified(); }

    // A control of the window by its name; a missing one fails the test.
    template <class T>
    T* Get(const QString& name) const
    {
        T* control = window->Find<T>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    // The scripted unit answers the loading chain up to the preset slots, so
    // the chain rests once the preset-number request is out, the scan dialog
    // has closed and the deferred progress window has had its show: from then
    // on only the meter polls go out by themselves.
    bool LoadingChainAtRest() const
    {
        return Online() && !fmNetwork->isVisible() && !window->tmProcessShow->isActive() &&
            std::any_of(log->sent.begin(), log->sent.end(), [](const fakeunit::Sent& s) { return s.code() == 0x14; });
    }

    // The frames sent from the first-th on, other than the meter polls that
    // the window's own timer sends while online: what a test's input caused.
    std::vector<fakeunit::Sent> InputFrames(std::size_t first = 0) const
    {
        std::vector<fakeunit::Sent> frames;
        for (std::size_t i = first; i < log->sent.size(); ++i)
            if (log->sent[i].code() < 0x41 || log->sent[i].code() > 0x43)
                frames.push_back(log->sent[i]);
        return frames;
    }

    // Types an ID and an address into the ID/IP set-up dialog.
    static void FillNetworkSetup(const QString& id, const QStringList& octets)
    {
        fmNetworkSetup->edId->setText(id);
        QLineEdit* const boxes[4] = {fmNetworkSetup->edIp1, fmNetworkSetup->edIp2, fmNetworkSetup->edIp3,
                                     fmNetworkSetup->edIp4};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setText(octets.value(i));
    }

    std::shared_ptr<fakeunit::Log> log = std::make_shared<fakeunit::Log>();
    std::shared_ptr<fakeunit::Unit> unit = std::make_shared<fakeunit::Unit>();
    std::shared_ptr<testsupport::SimHidBackend> hid = std::make_shared<testsupport::SimHidBackend>();
    QList<SerialPortEntry> ports;
    QStringList unopenable;
    std::vector<ModalShow> shows;
    std::vector<QString> messages;
    int answerWith = 1;
    QElapsedTimer clock;
    // For the links of a test that counts the unit's requests exactly: left
    // standing it ends no wait, so no time-out resends what a starved machine
    // let the unit answer late. Outlives the window.
    ManualClock standingClock;
    std::unique_ptr<TfmMain> window;
};
