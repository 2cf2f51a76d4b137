#include "model/Lunitcontrol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> BytesAt(const LUnitImage& image, int at, int n)
{
    const auto s = image.Bytes(at, n);
    return {s.begin(), s.end()};
}

} // namespace

TEST(UnitImage, FreshModelHoldsTheDefaultImage)
{
    LUnitControl model;
    EXPECT_EQ(model.Image().Raw(), DefaultUnitImage().Raw());
    EXPECT_EQ(sizeof(model.Image().Raw()), 3078u);

    model.SetGain(0, 123);
    model.LoadDefaults();
    EXPECT_EQ(model.Image(), DefaultUnitImage());
}

TEST(UnitImage, DefaultSpotChecks)
{
    const LUnitImage& d = DefaultUnitImage();
    struct Spot
    {
        int at;
        std::vector<std::uint8_t> bytes;
    } spots[] = {
        {0, {100, 0, 0, 0, 0, 0}},              // group 0
        {42, {100, 0, 0, 0, 0, 0}},             // group 7
        {48, {0, 0}},                            // stored-preset marker
        {50, {'D', 'e', 'f', 'a', 'u', 'l', 't', ' ', 'P', 'r', 'e', 's', 'e', 't'}},
        {64, {'I', 'n', '1', 0, 0, 0, 0, 0}},
        {72, {0, 0, 0, 0}},                      // In1 phantom, mic gain, feedback suppression
        {76, {0, 0, 0xB7, 0x0B, 49, 0, 0, 0}},   // In1 gate
        {84, {120, 0, 49, 0, 25, 0}},            // In1 band 0
        {108, {120, 0, 0xFF, 0, 25, 0}},         // In1 band 4 (255)
        {114, {0, 0, 0, 0}},                     // In1 high-pass off at index 0
        {118, {0, 0, 0x2C, 0x01}},               // In1 low-pass off at index 300
        {122, {0, 0, 0, 0, 0x01, 0}},            // In1 gain, polarity, link = own bit
        {64 * 16 + 62, {0x00, 0x80}},            // In16 link word
        {1088, {'D', 'a', 'n', 't', 'e', ' ', '1', 0}},
        {1184, {'A', 'u', 'x', ' ', 'M', 'i', 'x', 0}},
        {1194, {1, 0, 0, 0, 0x18, 0x01}},        // camera default, reserved, weight of input 1
        {1230, {26, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // automix block
        {1240, {99, 0, 0xB7, 0x0B, 180, 0, 1, 0, 0, 0}},
        {1250, {120, 0, 41, 0, 25, 0}},          // Aux band 0
        {1280, {0, 0, 49, 0, 199, 0, 220, 0}},   // Aux compressor
        {1288, {0, 0, 0, 4, 2, 0, 0x18, 0x01}},  // echo cancellation, Aux gain
        {1296, {'E', 'f', 'f', ' ', 'M', 'i', 'x', 0}},
        {1306, {0, 0, 55, 0}},                   // effect off, volume 55
        {1340, {10, 0, 200, 0, 60, 0, 70, 0, 50, 0, 32, 0, 139, 0, 15, 0, 0x18, 0x01}},
        {1358, {'O', 'u', 't', '1', 0, 0, 0, 0}},
        {1366, {0x01, 0x01, 0x01, 0x00}},        // Out1 mask: In1, In9, Dante In1
        {1838, {0x10, 0x10, 0x00, 0x00}},        // Out5 mask: In5, In13
        {1370, {0x18, 0x01}},                    // Out1 mix level of In1
        {1422, {0, 0, 0, 0, 0, 0, 0x2C, 0x01}},  // Out1 high-pass and low-pass
        {1460, {0, 0, 49, 0, 0xF3, 0x01, 220, 0}},
        {1468, {0x18, 0x01, 0, 0, 0, 0, 0x01, 0}}, // Out1 gain, polarity, delay, link
        {2310, {0x01, 0x00, 0x00, 0x00}},        // Dante Out1 mask
        {2374, {0, 0, 49, 0, 0xF3, 0x01, 220, 0, 0x18, 0x01, 0, 0, 0, 0}},
        {2904, {'D', 'a', 'n', 't', 'e', ' ', '8', 0}},
        {3054, {100, 0, 0, 0, 100, 0, 0, 0}},
        {3068, {0x01, 0x00}},                    // working status "Forget"
    };
    for (const Spot& s : spots)
        EXPECT_EQ(BytesAt(d, s.at, int(s.bytes.size())), s.bytes) << "at " << s.at;

    // Everything from the mute masks to the end is zero but the sub-control
    // volumes and the working status.
    for (int at = 2990; at < 3078; ++at) {
        const bool set = at == 3054 || at == 3058 || at == 3068;
        EXPECT_EQ(d.Get8(at) != 0, set) << "at " << at;
    }
}

TEST(UnitImage, RecordsAndNamesOfEveryChannel)
{
    LUnitControl model;
    const char* const names[] = {"In1", "In16", "Dante 1", "Dante 8", "Aux Mix", "Eff Mix", "Out1", "Out8",
                                 "Dante 1", "Dante 8"};
    const int channels[] = {0, 15, 16, 23, 24, 25, 26, 33, 34, 41};
    const int records[] = {64, 1024, 1088, 1172, 1184, 1296, 1358, 2184, 2302, 2904};
    const int sizes[] = {64, 64, 12, 12, 112, 62, 118, 118, 86, 86};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(model.GetChannelName(channels[i]), names[i]);
        const auto rec = model.GetChannelRecord(channels[i]);
        EXPECT_EQ(rec.data(), model.Image().Data() + records[i]);
        EXPECT_EQ(int(rec.size()), sizes[i]);
    }
    EXPECT_TRUE(model.GetChannelRecord(42).empty());
    EXPECT_TRUE(model.GetChannelName(-1).empty());
    EXPECT_EQ(model.GetPresetName(), "Default Preset");
    EXPECT_EQ(model.GetGain(0), 0);
    EXPECT_EQ(model.GetGain(26), 280);
}

TEST(UnitImage, AccessOutsideTheImageReadsZeroAndWritesNothing)
{
    LUnitImage image;
    image.Set16(3077, 0xFFFF);
    image.Set32(3075, 0xFFFFFFFF);
    image.Set8(-1, 1);
    const std::uint8_t data[4] = {1, 2, 3, 4};
    image.Write(3076, data, 4);
    EXPECT_EQ(image, LUnitImage{});
    image.Set8(3077, 7);
    EXPECT_EQ(image.Get16(3077), 0);
    EXPECT_EQ(image.Get8(3077), 7);
    EXPECT_TRUE(image.Bytes(3070, 9).empty());
}
