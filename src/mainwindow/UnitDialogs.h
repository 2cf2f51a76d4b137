#pragma once

// The main window's side of the channel-name, echo-cancellation and
// test-signal dialogs: the name labels that open the first, the image fill of
// the others and the codec reply.

#include <cstdint>
#include <span>

class QObject;
class TfmMain;

class UnitDialogs
{
public:
    explicit UnitDialogs(TfmMain& hub) : m_hub(hub) {}

    // The matrix page's name labels open the channel-name dialog.
    void Connect();

    // A name label of the matrix page (Tag = channel 0-23 or 26-41).
    void lbMatrixChNameInAClick(QObject* sender);

    // Part of every image fill, under the window's updating flag: the
    // echo-cancellation and test-signal dialogs take the image's values.
    void ShowDialogsImage();
    // Reply MCS_CODEC_REG: the codec register read back (payload byte 0).
    void OnCodecReply(std::span<const std::uint8_t> payload);

private:
    TfmMain& m_hub;
};
