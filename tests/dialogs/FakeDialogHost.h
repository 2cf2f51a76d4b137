/*
 * Fakes the FormsHost services the dialogs call. Services that matter to a test record their
 * arguments in public vectors and, through Call, append a name to calls; the rest return fixed
 * values or do nothing. Tests set fields such as texts, linkUp or quitConfirmed before acting,
 * then compare calls, frames, messages or stores afterwards. onCall lets a test inspect state at
 * the moment of each call, before that call is recorded. Link and Aux bus services go to the
 * embedded FakeLinkAuxHost, which keeps its own calls list.
 */
#pragma once

// Stands in for the main window of the dialogs.

#include "FakeLinkAuxHost.h"
#include "dialogs/Forms.h"
#include "link/Lcmd.h"

#include <QMap>

#include <functional>
#include <string>
#include <vector>

class FakeDialogHost : public FormsHost
{
public:
    // One packed command as handed to SendCmd or SendLastWord.
    struct Frame
    {
        ByteVector bytes;
        // The append flag passed to SendCmd; SendLastWord always stores false here.
        bool append;
        // Set only by SendLastWord, so tests can tell the last-word path from the queued one.
        bool lastWord = false;
    };
    struct Message
    {
        QString text;
        bool information;
    };

    // A missing key yields the key itself, so clearing texts makes every dialog show its keys.
    QString GetLanguageText(const QString& key) const override { return texts.value(key, key); }
    bool IsLinkUp() const override { return linkUp; }
    void StorePreset(int slotIndex, const QByteArray& name14) override { stores.push_back({slotIndex, name14}); }
    void RecallPreset(int presetNumber) override { recalls.push_back(presetNumber); }
    void SendCmd(const LCmd& cmd, bool append) override
    {
        // The frame is stored before Call, so an onCall hook already sees it.
        frames.push_back({cmd.Pack(), append});
        Call("SendCmd");
    }
    void SendLastWord(const LCmd& cmd) override
    {
        frames.push_back({cmd.Pack(), false, true});
        Call("SendLastWord");
    }
    // Fixed unit id of 1 for every command built from it.
    std::uint8_t GetUnitId() const override { return 1; }
    void StartDisconnect() override { ++disconnects; }
    void ShowMessageBox(const QString& text, bool information) override { messages.push_back({text, information}); }
    // The flag is stored before Call, so onCall sees the new value; the recorded name carries the
    // value.
    void SetQuitConfirmed(bool confirmed) override
    {
        quitConfirmed = confirmed;
        Call(confirmed ? "SetQuitConfirmed(true)" : "SetQuitConfirmed(false)");
    }
    void CloseMainWindow() override { Call("CloseMainWindow"); }
    void StartFactoryDefault() override { Call("StartFactoryDefault"); }
    void ClearOutputMatrix() override { Call("ClearOutputMatrix"); }
    void ShowChannelPeq(int channel) override { Call("ShowChannelPeq(" + std::to_string(channel) + ")"); }
    // The scan and set-up dialogs' services.
    void ConnectUsb() override { Call("ConnectUsb"); }
    void ConnectNet() override { Call("ConnectNet"); }
    void ConnectCom() override { Call("ConnectCom"); }
    // The empty list and false flags mean no port, device or stored unit address is ever found.
    QList<SerialPortEntry> ListSerialPorts() const override { return {}; }
    bool HasHidDevice() const override { return false; }
    bool HasUnitIp() const override { return false; }
    void ActivateClientSocket() override {}
    void SetComPortName(const QString&, const QString&) override {}
    void GoOffline() override { Call("GoOffline"); }
    bool IsIdentified() const override { return false; }
    bool HasAnyLink() const override { return false; }
    void RefreshCandidates() override {}
    void NetworkSetupClick() override {}
    void EnableLinkControls() override {}
    void CloseProgress() override {}
    void SetUnitId(int) override {}
    void ShowInformation(const QString& text) override { messages.push_back({text, true}); }
    std::array<std::uint8_t, 4> GetUnitIp() const override { return {169, 254, 67, 10}; }
    QString UnitIpDotted() const override { return QStringLiteral("169.254.67.10"); }
    void SetClientAddress(const QString&) override {}
    void SetUnitIp(const std::array<std::uint8_t, 4>&) override {}
    // The channel-name, copy, effect, echo-cancellation and test dialogs' services.
    QByteArray StoredChannelName(int channel) const override { return names.value(channel, QByteArray(8, '\0')); }
    void RenameChannel(int channel, const QByteArray& name8) override
    {
        // Keeps the name bytes for later checks, while calls only records the channel.
        renames.push_back({channel, name8});
        Call("RenameChannel(" + std::to_string(channel) + ")");
    }
    void CopyChannel(int source, int target) override
    {
        Call("CopyChannel(" + std::to_string(source) + "," + std::to_string(target) + ")");
    }
    void SetEffectVolume(int volume) override { Call("SetEffectVolume(" + std::to_string(volume) + ")"); }
    void StoreEchoBlock(std::uint32_t w0, std::uint32_t w1) override
    {
        Call("StoreEchoBlock(" + std::to_string(w0) + "," + std::to_string(w1) + ")");
    }
    void StoreReverbBlock(std::uint32_t w0, std::uint32_t w1) override
    {
        Call("StoreReverbBlock(" + std::to_string(w0) + "," + std::to_string(w1) + ")");
    }
    void EffectDialogClosed() override { Call("EffectDialogClosed"); }
    void SetAecParam(int index, int value) override
    {
        Call("SetAecParam(" + std::to_string(index) + "," + std::to_string(value) + ")");
    }
    bool IsUpdatingControls() const override { return updating; }
    // Returns the embedded fake by reference; its calls list is separate from the one here.
    LinkAndAuxDialogHost& LinkAndAuxDialogs() override { return linkAux; }

    FakeLinkAuxHost linkAux;

    bool linkUp = true;
    bool updating = false;
    QMap<int, QByteArray> names;
    std::vector<std::pair<int, QByteArray>> renames;
    // Only these keys have texts by default; every other key comes back as itself.
    QMap<QString, QString> texts{{"SID_SAVE_PRESET", "Store Preset"}, {"SID_RECALL_PRESET", "Recall Preset"},
                                 {"SID_PST_NAME", "Name"},           {"SID_LOCK_TITLE", "Lock Setting"},
                                 {"SID_UNLOCK_TITLE", "UnLock Setting"}};
    std::vector<std::pair<int, QByteArray>> stores;
    std::vector<int> recalls;
    std::vector<Frame> frames;
    std::vector<Message> messages;
    int disconnects = 0;
    // Starts false; SetQuitConfirmed changes it, and tests may also set it directly.
    bool quitConfirmed = false;
    // The services of the main window called, in order.
    std::vector<std::string> calls;
    // Runs at each call, before it is recorded.
    std::function<void(const std::string&)> onCall;

private:
    // onCall runs before push_back, so during the hook calls does not yet hold this name.
    void Call(const std::string& name)
    {
        if (onCall)
            onCall(name);
        calls.push_back(name);
    }
};
