#pragma once

#include <QPointer>

#include <cstdint>
#include <vector>

class QObject;
class TfmMain;
class ValueBox;

// Typed values in the gate and compressor boxes (the 64 gate boxes and the
// 64 compressor boxes of outputs and Dante outputs): Enter or leaving the box
// reads the text and moves the box's fader, whose own change handler stores,
// sends and mirrors. A refused text gives the box the fader's text back.
class DynamicsTyping
{
public:
    enum Pattern { kTime, kThreshold, kRatio };

    explicit DynamicsTyping(TfmMain& hub) : m_hub(hub) {}
    ~DynamicsTyping();
    DynamicsTyping(const DynamicsTyping&) = delete;
    DynamicsTyping& operator=(const DynamicsTyping&) = delete;

    // One handler per box row: the fader's base name and the pattern pick it.
    void KeyDown(QObject* sender, std::uint16_t key, const char* faderBase, Pattern pattern);
    void Exit(QObject* sender, const char* faderBase, Pattern pattern);

    // Makes the 128 boxes editable and binds their key and exit handlers.
    void ConnectControls();

private:
    void Enter(QObject* sender, const char* faderBase, Pattern pattern, bool enterKeyOnly, std::uint16_t key);

    TfmMain& m_hub;
    std::vector<QPointer<ValueBox>> m_boxes;
};
