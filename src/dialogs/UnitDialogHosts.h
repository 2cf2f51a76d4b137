#pragma once

// What the channel-name, copy, effect, echo-cancellation, test-signal and
// phantom dialogs need of the main window. The main window implements them;
// tests stand in for it.

#include "dialogs/PresetDialogHost.h"

#include <QByteArray>

#include <cstdint>

class ChannelNameDialogHost : public virtual DialogTextHost
{
public:
    // The channel's 8 name bytes as the image holds them (NUL padded);
    // empty outside 0-41.
    virtual QByteArray StoredChannelName(int channel) const = 0;
    // Shows the name in the channel's labels, stores it and sends it.
    virtual void RenameChannel(int channel, const QByteArray& name8) = 0;
};

class CopyDialogHost : public virtual DialogTextHost
{
public:
    // Copies one input's (0-15) or one output's (26-33) settings to another
    // and shows the result: online once the unit has made the copy and its
    // image is read back, offline at once.
    virtual void CopyChannel(int source, int target) = 0;
};

class EffectDialogHost : public virtual DialogCommandHost
{
public:
    // Stores the effect volume (0-100) and, unless the controls are being
    // filled, sends it with the effect's on/off state.
    virtual void SetEffectVolume(int volume) = 0;
    // Stores a packed echo or reverb block; sends nothing.
    virtual void StoreEchoBlock(std::uint32_t word0, std::uint32_t word1) = 0;
    virtual void StoreReverbBlock(std::uint32_t word0, std::uint32_t word1) = 0;
    // The effect dialog closed: the Effect page shows the image again.
    virtual void EffectDialogClosed() = 0;
};

class AecDialogHost : public virtual DialogCommandHost
{
public:
    // Unless the controls are being filled: stores AEC byte index (0-5) and
    // sends the parameter (index 6 is only sent).
    virtual void SetAecParam(int index, int value) = 0;
};

class TestSignalDialogHost : public virtual DialogCommandHost
{
public:
    // The main window is filling its controls from the image.
    virtual bool IsUpdatingControls() const = 0;
};
