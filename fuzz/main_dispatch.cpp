// The main window's reply dispatch: every reply code routed with its payload,
// the level replies and the dialogs' replies included, in any order and in
// any state the replies themselves lead to. Input: records of a code byte, a
// byte naming the request answered (0xFF: none known), a length byte and
// that many payload bytes. The window is made once, with its network side on
// loopback and every box answered at once; no link is open, so nothing is sent.

#include "FuzzSupport.h"

#include "link/Lcmd.h"
#include "mainwindow/FMain.h"
#include "platform/widgets/ModalSeam.h"
#include "support/LoopbackOptions.h"

#include <QApplication>
#include <QDialog>

namespace {

TfmMain& Window()
{
    static TfmMain* window = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_main_dispatch";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        modal::SetDialogAnswer([](QDialog*) { return 0; });
        modal::SetMessageAnswer([](const QString&, const QString&) {});
        return new TfmMain(nullptr, testsupport::LoopbackOptions());
    }();
    return *window;
}

// A reply frame as the unit packs it: its ID in the sender byte.
ByteVector Reply(std::uint8_t sender, std::uint8_t code, const std::vector<std::uint8_t>& payload)
{
    LCmd cmd(0, code);
    cmd.SetPayload(ByteVector(payload.begin(), payload.end()));
    ByteVector frame = cmd.Pack(LCmd::kFramed);
    frame[2] = sender;
    frame[3] = 0x00;
    std::uint8_t check = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        check ^= frame[i];
    frame.back() = check;
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TfmMain& window = Window();
    FuzzReader in(data, size);
    while (!in.Empty()) {
        const std::uint8_t code = in.U8();
        const std::uint8_t answered = in.U8();
        const std::vector<std::uint8_t> payload = in.Bytes(in.U8());
        window.WMLinkReply(Reply(window.GetUnitId(), code, payload), 0,
                           answered == 0xFF ? kAnsweredUnknown : int(answered));
    }
    // Whatever the replies started on the event loop runs too.
    QCoreApplication::processEvents();
    return 0;
}
