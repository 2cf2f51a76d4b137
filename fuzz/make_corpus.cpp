// Writes the seed corpora of the fuzz targets into the folder given (the
// repository's fuzz/corpus): reply frames as the simulated unit packs them,
// a preset file and a unit file as the editor saves them, typed texts as the
// editor writes them. Run by hand after a format change:
//   build-test/fuzz/fuzz_make_corpus fuzz/corpus

#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/PresetFiles.h"
#include "support/SimUnit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::SimReply;
using testsupport::SimUnit;

// Set once by main from its only argument; every Write resolves its folder under it, so it must be
// set before any of the seed builders run.
fs::path g_root;

// Creates the target's folder if needed and replaces the named file with exactly these bytes;
// binary mode keeps every byte, newlines included, unchanged.
void Write(const std::string& target, const std::string& name, const ByteVector& bytes)
{
    const fs::path dir = g_root / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The sender defaults to 1, the unit ID that the link_frames target's owner reports.
ByteVector Reply(std::uint8_t code, ByteVector payload, std::uint8_t sender = 1)
{
    return SimUnit::PackReply(sender, SimReply{code, std::move(payload)});
}

// Counts up from first, wrapping through the uint8_t cast: Range(3, 254) gives 254, 255, 0.
ByteVector Range(std::size_t n, std::uint8_t first = 0)
{
    ByteVector v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = std::uint8_t(first + i);
    return v;
}

// link_frames: segments of at most 128 bytes, each led by its control byte.
void AddSegment(ByteVector& out, const ByteVector& bytes, bool defer = false)
{
    // The control byte's seven length bits name at most 128 bytes, so longer input becomes several
    // segments, each carrying the same defer bit. For example, 300 bytes become 128, 128 and 44,
    // led by 0x7F, 0x7F and 0x2B. Empty input adds nothing.
    for (std::size_t at = 0; at < bytes.size(); at += 128) {
        const std::size_t n = std::min<std::size_t>(128, bytes.size() - at);
        out.push_back(std::uint8_t((n - 1) | (defer ? 0x80 : 0)));
        out.insert(out.end(), bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + n));
    }
}

// Joins the parts in the order given.
ByteVector Cat(std::initializer_list<ByteVector> parts)
{
    ByteVector out;
    for (const ByteVector& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Copies the simulated state into a fresh unit: the image from offset 0 and the device info. For
// each stored preset slot, it sets the slot's flag and fills a record whose byte 0 is the slot
// number counted from 1, followed by kStoredPresetSize dump bytes. Slots that are not stored keep
// their constructed contents.
LUnitControl SampleUnit()
{
    const SimUnit::State state = SimUnit::SampleState();
    LUnitControl unit;
    unit.Image().Write(0, state.image.data(), int(state.image.size()));
    std::copy(state.deviceInfo.begin(), state.deviceInfo.end(), unit.DeviceInfo().begin());
    for (int k = 0; k < SimUnit::kSlots; ++k) {
        if (!state.presets[std::size_t(k)].stored)
            continue;
        unit.PresetSlotFlags()[std::size_t(k)] = 1;
        auto& record = unit.PresetSlots()[std::size_t(k)];
        record[0] = std::uint8_t(k + 1);
        std::copy_n(state.presets[std::size_t(k)].dump.begin(), img::kStoredPresetSize, record.begin() + 1);
    }
    return unit;
}

void LinkFrames()
{
    const ByteVector ack = Reply(mcs::MCS_ACK, {});
    const ByteVector connect = Reply(mcs::MCS_CONNECT, {});
    const ByteVector identity = Reply(mcs::MCS_GET_IDENTITY, ByteVector(SimUnit::kIdentity, SimUnit::kIdentity + 32));
    const ByteVector block = Reply(mcs::MCS_PARAM_BLOCK, Range(51));
    const ByteVector longest = Reply(0x5F, Range(LCmd::kMaxPayload));
    ByteVector s;
    AddSegment(s, connect);
    AddSegment(s, identity);
    AddSegment(s, ack);
    AddSegment(s, block);
    Write("link_frames", "replies", s);
    s.clear();
    // The block frame is cut after 20 bytes, and the first piece is deferred, so the USB and
    // network wake-up comes only after the rest has arrived.
    AddSegment(s, ByteVector(block.begin(), block.begin() + 20), true);
    AddSegment(s, ByteVector(block.begin() + 20, block.end()));
    Write("link_frames", "split", s);
    s.clear();
    // A seven-byte run with both frame markers but a zero length byte comes first, then stray
    // bytes between the two acks.
    AddSegment(s, Cat({{0x10, 0x02, 0x01, 0x00, 0x00, 0x10, 0x03}, ack, {0x55, 0x10}, ack}));
    Write("link_frames", "garbage", s);
    s.clear();
    AddSegment(s, Cat({ack, ack}));
    // AddSegment cuts this frame into 128-byte segments wherever it is longer than 128 bytes.
    AddSegment(s, longest);
    Write("link_frames", "twice_and_longest", s);
}

void ReplyParse()
{
    const SimUnit::State state = SimUnit::SampleState();
    // Each seed is a leading byte (0 to 6 here), then one packed reply.
    Write("reply_parse", "ack", Cat({{0}, Reply(mcs::MCS_ACK, {})}));
    Write("reply_parse", "block", Cat({{0}, Reply(mcs::MCS_PARAM_BLOCK, Cat({{60}, Range(30)}))}));
    Write("reply_parse", "preset_block", Cat({{1}, Reply(mcs::MCS_GET_PRESET_BLOCK, Cat({{3}, Range(50)}))}));
    Write("reply_parse", "slots", Cat({{2}, Reply(mcs::MCS_GET_PRESET_SLOTS, ByteVector(20, 255))}));
    Write("reply_parse", "name", Cat({{3}, Reply(mcs::MCS_GET_PRESET_NAME, Cat({{4}, ByteVector(14, 'A')}))}));
    Write("reply_parse", "info",
          Cat({{4}, Reply(mcs::MCS_READ_EEPROM, ByteVector(state.deviceInfo.begin(), state.deviceInfo.end()))}));
    Write("reply_parse", "groups", Cat({{5}, Reply(mcs::MCS_GET_GROUP_CTRL, ByteVector(state.image.begin(), state.image.begin() + 48))}));
    Write("reply_parse", "ip", Cat({{6}, Reply(mcs::MCS_GET_UNIT_IP, {169, 254, 67, 10})}));
}

// transfer_replies: op bytes as the target reads them.
enum Op : std::uint8_t {
    // The values follow declaration order from 0, so kUnlock is 17. Reordering or inserting a
    // value changes every op byte written into the transfer_replies seeds.
    kAck = 0, kLoadEnd, kNumber, kEeprom, kSlots, kParamBlock, kDownload, kPresetBlock, kName, kGroups, kIp,
    kStore, kRecall, kFactoryOrReload, kUpload, kHostFlags, kAckState, kUnlock
};

// The record is the op, a fixed 1, the request answered, the payload size and the payload. Every
// payload here stays under 256 bytes, so the size byte holds its full length.
void AddReply(ByteVector& out, Op op, const ByteVector& payload, std::uint8_t answered = 0xFF)
{
    out.insert(out.end(), {std::uint8_t(op), 1, answered, std::uint8_t(payload.size())});
    out.insert(out.end(), payload.begin(), payload.end());
}

void TransferReplies()
{
    const SimUnit::State state = SimUnit::SampleState();
    ByteVector chain;
    ByteVector stored(20, 0);
    // Indices 1 and 6 mark slots 2 and 7, the slots the upload part dumps below.
    stored[1] = stored[6] = 255;
    AddReply(chain, kSlots, stored, mcs::MCS_GET_PRESET_SLOTS);
    AddReply(chain, kNumber, {2}, mcs::MCS_GET_PRESET_NUMBER);
    AddReply(chain, kIp, {169, 254, 67, 10}, mcs::MCS_GET_UNIT_IP);
    for (int i = 0; i < 20; ++i)
        AddReply(chain, kName, Cat({{std::uint8_t(i)}, ByteVector(14, std::uint8_t('a' + i))}), mcs::MCS_GET_PRESET_NAME);
    AddReply(chain, kGroups, ByteVector(state.image.begin(), state.image.begin() + 48), mcs::MCS_GET_GROUP_CTRL);
    // There are 61 blocks of 50 image bytes from offset 48, with the end clamped at 3030. Block 60
    // runs from 48 + 3000 to 48 + 3030, which is 30 bytes, so the image must hold at least 3078
    // bytes.
    for (int n = 0; n < 61; ++n) {
        const auto first = state.image.begin() + 48 + std::min(n * 50, 3030);
        const auto last = state.image.begin() + 48 + std::min(n * 50 + 50, 3030);
        AddReply(chain, kParamBlock, Cat({{std::uint8_t(n)}, ByteVector(first, last)}), mcs::MCS_GET_PARAM_BLOCK);
    }
    Write("transfer_replies", "loading_chain", chain);

    ByteVector upload(chain);
    // The op byte goes in bare, without a record header, between the loading chain and the EEPROM
    // reply.
    upload.push_back(kUpload);
    AddReply(upload, kEeprom, ByteVector(state.deviceInfo.begin(), state.deviceInfo.end()), mcs::MCS_READ_EEPROM);
    for (int slot : {2, 7}) {
        AddReply(upload, kAck, {}, mcs::MCS_GET_PRESET_DUMP);
        const auto& dump = state.presets[std::size_t(slot - 1)].dump;
        for (int n = 0; n < 61; ++n) {
            // Clamping at 3024 leaves block 60 with 24 bytes; the remaining blocks have 50.
            const auto first = dump.begin() + std::min(n * 50, 3024);
            const auto last = dump.begin() + std::min(n * 50 + 50, 3024);
            AddReply(upload, kPresetBlock, Cat({{std::uint8_t(n)}, ByteVector(first, last)}), mcs::MCS_GET_PRESET_BLOCK);
        }
    }
    Write("transfer_replies", "upload", upload);

    ByteVector store;
    // Op bytes and their arguments are inserted bare between the reply records: the store op, 4,
    // then a 14-byte name.
    store.push_back(kStore);
    store.push_back(4);
    const ByteVector name(14, 'S');
    store.insert(store.end(), name.begin(), name.end());
    AddReply(store, kAck, {}, mcs::MCS_PRESETNAME);
    AddReply(store, kAck, {}, mcs::MCS_STORE_PRESET);
    store.insert(store.end(), {kRecall, 3});
    AddReply(store, kAck, {}, mcs::MCS_RECALL_PRESET);
    store.insert(store.end(), {kFactoryOrReload, 0});
    AddReply(store, kAck, {}, mcs::MCS_POLL);
    store.insert(store.end(), {kHostFlags, 2, kFactoryOrReload, 1});
    AddReply(store, kAck, {}, mcs::MCS_FACTORY_RESET);
    store.insert(store.end(), {kAckState, 10});
    AddReply(store, kDownload, {0});
    AddReply(store, kLoadEnd, {}, 0xFE);
    store.insert(store.end(), {kAckState, 8, kUnlock, 1});
    AddReply(store, kAck, {}, 0xFE);
    Write("transfer_replies", "store_recall", store);
}

void Files()
{
    LUnitControl unit = SampleUnit();
    const QByteArray prs = presetfile::BuildPresetFile(unit);
    Write("preset_file", "sample.prs", ByteVector(prs.begin(), prs.end()));
    // A default-constructed unit gives a second preset file alongside the sample one.
    LUnitControl defaults;
    const QByteArray plain = presetfile::BuildPresetFile(defaults);
    Write("preset_file", "defaults.prs", ByteVector(plain.begin(), plain.end()));
    const QByteArray unt = presetfile::BuildUnitFile(unit);
    Write("unit_file", "sample.unt", ByteVector(unt.begin(), unt.end()));
}

void Datagrams()
{
    // Byte 0: the TCP read size - 1 (bit 7: a new connection halfway).
    const ByteVector answer = Reply(mcs::MCS_DISCOVER, {});
    // Byte 0 is 99, so the stream is read 100 bytes at a time and the answer fits in one read.
    Write("datagram", "discovery", Cat({{99}, answer}));
    // A control byte of 4 gives reads of 5 bytes, which cut both frames.
    Write("datagram", "two_replies", Cat({{4}, Reply(mcs::MCS_ACK, {}), Reply(mcs::MCS_GET_PRESET_NUMBER, {3})}));
    // The text seed holds no frame.
    Write("datagram", "text", Cat({{9}, ByteVector{'D', 'i', 's', 'c', 'o', 'v', 'e', 'r', 'y', 0}}));
    // A control byte of 0x80 | 63 gives reads of 64 bytes with a new connection halfway. The
    // identity frame is longer than 100 bytes, so the datagram part of the target sees only its
    // first 100 bytes.
    Write("datagram", "long_stream", Cat({{0x80 | 63}, Reply(mcs::MCS_GET_IDENTITY, Range(100)), Reply(mcs::MCS_ACK, {})}));
}

void ValueTexts()
{
    int n = 0;
    for (const char* text : {"1.00KHz", "99.2Hz", "20k", "1000", "-2.9dB", "12dB", "0.40", "128.00", "3,5", "-.5db",
                             "1e3", ""}) {
        // Each seed holds five bytes derived from n, eight bytes of a double in host byte order,
        // and then the text without its terminator. For n = 2 the bytes are 2, 74, 2, 22, 0 and
        // the double is -153.5. For n = 11, n * 37 = 407 wraps to 151.
        ByteVector v{std::uint8_t(n), std::uint8_t(n * 37), std::uint8_t(n), std::uint8_t(n * 11), 0};
        const double d = n * 123.25 - 400.0;
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&d);
        v.insert(v.end(), raw, raw + sizeof d);
        v.insert(v.end(), text, text + std::strlen(text));
        // The empty text, last in the list, gives a 13-byte seed.
        Write("value_text", "text" + std::to_string(n++), v);
    }
}

// main_dispatch: records of code, the request answered (0xFF: unknown),
// payload length and payload, as the simulated unit answers.
void AddRecord(ByteVector& out, std::uint8_t code, const ByteVector& payload, std::uint8_t answered = 0xFF)
{
    out.push_back(code);
    out.push_back(answered);
    // The length is capped at 255 and the payload is cut to match, so the length byte always
    // agrees with the bytes that follow.
    out.push_back(std::uint8_t(std::min<std::size_t>(payload.size(), 255)));
    out.insert(out.end(), payload.begin(), payload.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(payload.size()), 255));
}

void MainDispatch()
{
    const SimUnit::State unit = SimUnit::SampleState(1);
    const std::string identity = SimUnit::kIdentity;
    ByteVector chain;
    // The first records name their own code as the request answered; the records without an
    // answered byte are marked 0xFF, unknown.
    AddRecord(chain, 0x10, {}, 0x10);
    AddRecord(chain, 0x13, ByteVector(identity.begin(), identity.end()), 0x13);
    AddRecord(chain, 0x2C, {0, 0, 0, 0, 0, 0}, 0x2C);
    AddRecord(chain, 0x22, ByteVector(unit.deviceInfo.begin(), unit.deviceInfo.end()));
    AddRecord(chain, 0x14, {2});
    for (std::uint8_t i = 0; i < 3; ++i)
        AddRecord(chain, 0x29, Cat({{i}, ByteVector(14, 'A')}));
    for (std::uint8_t n = 0; n < 3; ++n)
        AddRecord(chain, 0x27, Cat({{n}, ByteVector(unit.image.begin() + 48 + 50 * n, unit.image.begin() + 98 + 50 * n)}));
    Write("main_dispatch", "loading_chain", chain);
    ByteVector levels;
    AddRecord(levels, 0x42, SimUnit::IdleInputLevels());
    AddRecord(levels, 0x43, SimUnit::IdleOutputLevels());
    AddRecord(levels, 0x42, ByteVector(40, 0x10));
    Write("main_dispatch", "levels", levels);
    ByteVector presets;
    AddRecord(presets, 0x01, {});
    AddRecord(presets, 0x01, {});
    AddRecord(presets, 0x24, Cat({{0}, Range(50)}));
    AddRecord(presets, 0x28, Cat({{60}, Range(30)}));
    AddRecord(presets, 0x2D, {0, 1}, 0x2D);
    AddRecord(presets, 0x25, {0});
    AddRecord(presets, 0x0F, {});
    Write("main_dispatch", "acks_and_transfers", presets);
    ByteVector every;
    // Covers all 256 codes, each with a payload of code % 60 bytes counting up from the code. Code
    // 61 gets the single byte 61; code 200 gets 200 to 219.
    for (int code = 0; code < 256; ++code)
        AddRecord(every, std::uint8_t(code), Range(std::size_t(code % 60), std::uint8_t(code)));
    Write("main_dispatch", "every_code", every);
}

// What users type into the matrix gain boxes.
void TypedEntries()
{
    int n = 0;
    // Files are named seed-1 to seed-10, and the texts are written without a terminator.
    for (const char* text : {"-6", "-6 dB", "-12.34", "-25.5", "+3", "-1,5", "-21,5.3", "dB-6", "-60", "--3"})
        Write("typed_entry", "seed-" + std::to_string(++n), ByteVector(text, text + std::strlen(text)));
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong argument count exits with status 2 before anything is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    g_root = argv[1];
    // Each builder writes only its own target folders, so their order does not matter; a rerun
    // overwrites files of the same name.
    LinkFrames();
    ReplyParse();
    TransferReplies();
    Files();
    Datagrams();
    ValueTexts();
    TypedEntries();
    MainDispatch();
    return 0;
}
