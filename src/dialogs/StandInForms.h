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

// The link groups of inputs and outputs.
class TfmLinkSel : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmLinkSel(DialogTextHost& host, QWidget* parent = nullptr);
    // Channels 0-41; others are ignored.
    void ShowLinkMask(int channel, std::uint16_t linkWord);
    std::uint16_t LinkMask(int channel) const;
    // The page buttons follow the groups once the link editor is built; until
    // then every channel stands alone, as the default image has it.
    void RefreshMenuButtons() {}
    void ApplyMenuCaptions() {}

private:
    std::array<std::uint16_t, 42> m_linkWords{};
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

// The sub controls of the input and the output side.
class TfmSubCtrl : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmSubCtrl(DialogTextHost& host, QWidget* parent = nullptr);
    // side 0 inputs, 1 outputs; others are ignored.
    void SetSubCtrlRecord(int side, std::uint32_t record);
    std::uint32_t SubCtrlRecord(int side) const;

private:
    std::array<std::uint32_t, 2> m_records{};
};

// The group controls 0-7.
class TfmGroupCtrl : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmGroupCtrl(DialogTextHost& host, QWidget* parent = nullptr);
    // group 0-7: the record's first four bytes and its Dante member mask;
    // others are ignored.
    void SetGroupRecord(int group, std::uint32_t head, std::uint16_t danteMembers);
    std::pair<std::uint32_t, std::uint16_t> GroupRecord(int group) const;

private:
    std::array<std::pair<std::uint32_t, std::uint16_t>, 8> m_records{};
};

// The Aux compressor.
class TfmComp : public TMirrorStandInForm
{
    Q_OBJECT
public:
    explicit TfmComp(DialogTextHost& host, QWidget* parent = nullptr);
    // isThreshold (the stored threshold - 180), isAttack, isRelease, isRatio.
    void ShowCompRecord(const LCompRecord& record);
    // ilrCompLed: the Aux compressor is working.
    void SetCompLed(bool active);
};

// The automatic mixer of the Aux bus.
class TfmAutoMix : public TMirrorStandInForm
{
    Q_OBJECT
public:
    explicit TfmAutoMix(DialogTextHost& host, QWidget* parent = nullptr);
    void SetAutoMixRecord(const LAutoMixBlock& block) { m_record = block; }
    void SetAuxMask(std::uint16_t mask) { m_auxMask = mask; }
    const LAutoMixBlock& AutoMixRecord() const { return m_record; }
    std::uint16_t AuxMask() const { return m_auxMask; }
    // Input 0-15: its weight knob to word - 280.
    void SetInputWeight(int input, int word);
    // Input 0-15: its level bar to level + 20 while the automix is on, else -100.
    void SetInputLevel(int input, int level);
    // isGainAux to the Aux gain code - 280.
    void ShowAuxGain(int gainCode);
    // isDuganTime, isDuganRatio and rzbDuganAuto from the record last set.
    void ShowDugan();

private:
    LAutoMixBlock m_record;
    std::uint16_t m_auxMask = 0;
};

// Camera tracking.
class TfmCamera : public TMirrorStandInForm
{
    Q_OBJECT
public:
    explicit TfmCamera(DialogTextHost& host, QWidget* parent = nullptr);
    void SetParams(const LMixGateBlock& block) { m_params = block; }
    void SetAuxMask(std::uint16_t mask) { m_auxMask = mask; }
    const LMixGateBlock& Params() const { return m_params; }
    std::uint16_t AuxMask() const { return m_auxMask; }
    // Input 0-15: its LED lights when on and the input is chosen for tracking.
    void SetInputLed(int input, bool on);
    // isThreshold, isAttack, isRelease from the block last set, and the
    // default camera position (1 = input 1) in rzcCameraDefault.
    void ShowParams(int cameraDefault);
    // lbCameraPos: 0 none, n input n.
    void ShowCameraPosition(int input);

private:
    LMixGateBlock m_params;
    std::uint16_t m_auxMask = 0;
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
