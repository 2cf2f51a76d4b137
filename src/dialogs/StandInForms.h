#pragma once

// The forms whose own windows are still to come, with the operations the main
// window calls on them. Each keeps what it is handed (see TStandInForm); when
// a form is built for real it moves to its own unit with these operations.

#include "dialogs/StandInForm.h"
#include "model/UnitImage.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// --- forms the main window only shows ---

// The list of every channel's name; it reads and writes the names itself.
class TfmChNameList : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmChNameList(DialogTextHost& host, QWidget* parent = nullptr);
};

// Copies one channel's settings to another.
class TfmCopy : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmCopy(DialogTextHost& host, QWidget* parent = nullptr);
};

// Phantom power and input gain of inputs 1-8, shown without waiting.
class TfmPhantomPotent : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmPhantomPotent(DialogTextHost& host, QWidget* parent = nullptr);
};

// --- forms the main window fills ---

// Renames one channel.
class TfmChannelName : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmChannelName(DialogTextHost& host, QWidget* parent = nullptr);
    void SetChannel(int channel) { m_channel = channel; }
    // The 8-bit name as the label shows it.
    void SetEditName(const QByteArray& name) { m_name = name; }
    int Channel() const { return m_channel; }
    QByteArray EditName() const { return m_name; }

private:
    int m_channel = 0;
    QByteArray m_name;
};

// The test signal: analogue input, pink or white noise, or a sine wave.
class TfmTest : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmTest(DialogTextHost& host, QWidget* parent = nullptr);
    // kind 0-3 checks rbAnalogIn, rbPinkNoise, rbWhiteNoise or rbSineWave
    // (another value none); sineIndex selects in cbSineFreq.
    void ShowTestSignal(int kind, int sineIndex);
};

// The echo and reverb effect.
class TfmRvb : public TMirrorStandInForm
{
    Q_OBJECT
public:
    explicit TfmRvb(DialogTextHost& host, QWidget* parent = nullptr);
    void SetEchoParams(std::uint32_t word0, std::uint32_t word1) { m_echo = LEchoBlock::FromWords(word0, word1); }
    void SetReverbParams(std::uint32_t word0, std::uint32_t word1) { m_reverb = LReverbBlock::FromWords(word0, word1); }
    const LEchoBlock& EchoParams() const { return m_echo; }
    const LReverbBlock& ReverbParams() const { return m_reverb; }
    // The nine faders from the blocks last set and the effect volume.
    void ShowFaders(int effectVolume);

private:
    LEchoBlock m_echo;
    LReverbBlock m_reverb;
};

// Echo cancellation.
class TfmAec : public TMirrorStandInForm
{
    Q_OBJECT
public:
    explicit TfmAec(DialogTextHost& host, QWidget* parent = nullptr);
    // The six AEC bytes: the four gains and the level button b4 (0-4).
    void ShowAecParams(const std::array<std::uint8_t, 6>& bytes);
    // The four levels of the input-level reply: Mic In, VCS In, AEC Out, Spk Out;
    // the labels show them, the bars their segments.
    void ShowAecLevels(int micIn, int vcsIn, int aecOut, int spkOut);
    // The four bars to 0 (going offline).
    void ClearAecBars();
    // lbReadData: the register read back.
    void ShowReadData(std::uint16_t value);
};
