#pragma once

// What the preset and lock dialogs need of the main window. The main window
// implements it; tests stand in for it.

#include <QByteArray>
#include <QString>

#include <cstdint>

class LCmd;

class DialogTextHost
{
public:
    virtual ~DialogTextHost() = default;
    virtual QString GetLanguageText(const QString& key) const = 0;
};

class PresetDialogHost : public virtual DialogTextHost
{
public:
    virtual bool IsLinkUp() const = 0;
    // slotIndex 0-19 = U01-U20; name14: the 14 name bytes, blank padded.
    virtual void StorePreset(int slotIndex, const QByteArray& name14) = 0;
    // 0 = F00, 1-20 = U01-U20
    virtual void RecallPreset(int presetNumber) = 0;
};

// A dialog that sends a command of its own: framed with the unit ID.
class DialogCommandHost : public virtual DialogTextHost
{
public:
    virtual void SendCmd(const LCmd& cmd, bool append) = 0;
    virtual std::uint8_t GetUnitId() const = 0;
};

class LockDialogHost : public virtual DialogCommandHost
{
public:
    // tmDisconnect: offline a moment later when a link exists.
    virtual void StartDisconnect() = 0;
    // A message box with one OK button, shown modally; information: the
    // information kind, else a plain box.
    virtual void ShowMessageBox(const QString& text, bool information) = 0;
};
