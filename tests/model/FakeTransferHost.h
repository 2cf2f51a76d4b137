/*
 * Records in call order what the preset transfers ask of the main window, so tests can check
 * frames, messages, progress and side requests afterwards. Every sent command is kept whole in
 * sent with its append flag, and many requests that start, stop or show something also append a
 * short name to events, so one list gives the order of frames and requests together. The unit id,
 * link state and USB answers come from public fields a test sets before a transfer.
 */
#pragma once

// Stands in for the main window of the preset transfers: records frames,
// messages, progress and every other request in order.

#include "RecordingHost.h"
#include "model/PresetTransfer.h"

#include <QString>

#include <string>
#include <vector>

class FakeTransferHost : public PresetTransferHost
{
public:
    // PresetNameSink
    void SetRecallPresetName(int line, const std::string& name14) override
    {
        if (line >= 0 && line <= 20)
            recall[std::size_t(line)] = name14;
    }
    void SetStorePresetName(int line, const std::string& name14) override
    {
        if (line >= 0 && line < 20)
            store[std::size_t(line)] = name14;
    }

    void SendCmd(const LCmd& cmd, bool append) override
    {
        // Keeps id, code, payload, append flag, coalesce key and packed bytes, so tests can
        // compare single fields or whole frames.
        sent.push_back({cmd.GetId(), cmd.GetCommand(), cmd.GetPayload(), append, cmd.CoalesceKey(), cmd.Pack()});
        // The code is written as two upper-case hex digits, e.g. "send 3A", placing each frame
        // among the other requests.
        events.push_back("send " + QString::asprintf("%02X", cmd.GetCommand()).toStdString());
    }
    std::uint8_t GetUnitId() const override { return unitId; }
    bool IsLinkUp() const override { return linkUp; }
    bool IsUsbLink() const override { return usb; }
    void SetLinkTimeout(int ms) override { timeouts.push_back(ms); }
    void StopLevelPoll() override
    {
        levelPoll = false;
        events.push_back("stopPoll");
    }
    void StartLevelPoll() override
    {
        levelPoll = true;
        events.push_back("startPoll");
    }
    void ResetMeters() override { events.push_back("resetMeters"); }
    void StopMipsFlash() override { events.push_back("stopMips"); }
    void ShowProgress(const char* statusKey, int maximum, ProgressShow how) override
    {
        // A null key keeps the previous status text; every call restarts the position at 0.
        if (statusKey)
            progressStatus = statusKey;
        progressMax = maximum;
        progressPos = 0;
        progressShown = true;
        progressHow = how;
        events.push_back("showProgress");
    }
    void SetProgressPosition(int position) override { progressPos = position; }
    int ProgressPosition() const override { return progressPos; }
    int ProgressMaximum() const override { return progressMax; }
    void CloseProgress() override
    {
        progressShown = false;
        events.push_back("closeProgress");
    }
    void ClearProgressStatus() override { progressStatus.clear(); }
    void ShowMessage(const char* key) override { messages.push_back(key); }
    void ShowPresetLabels(const QString& number, const std::string& name14) override
    {
        presetLabel = number;
        presetNameLabel = name14;
    }
    void SetUnitIp(const std::array<std::uint8_t, 4>& ip) override { unitIp = ip; }
    void ShowUnitImage() override { events.push_back("showImage"); }
    void SetUpdatingControls(bool on) override { updating = on; }
    void EnableLinkControls() override { events.push_back("enableLink"); }
    void StartDisconnect() override { events.push_back("disconnect"); }
    void ReleaseHidDevices() override { events.push_back("releaseHid"); }
    void StartUploadSave() override { events.push_back("uploadSave"); }
    void SetMainWindowEnabled(bool on) override
    {
        mainEnabled = on;
        events.push_back(on ? "enableMain" : "disableMain");
    }
    void StartLoadPause(int ms) override
    {
        pauseMs = ms;
        events.push_back("pause");
    }
    void RefreshPeqSelection() override { events.push_back("refreshPeq"); }

    // The command codes of sent, in sending order.
    std::vector<std::uint8_t> Codes() const
    {
        std::vector<std::uint8_t> out;
        for (const auto& s : sent)
            out.push_back(s.code);
        return out;
    }

    // Defaults: unit 1 on a link that is up and not USB, levels being polled, main window enabled.
    std::uint8_t unitId = 1;
    bool linkUp = true;
    bool usb = false;
    bool levelPoll = true;
    bool updating = false;
    bool mainEnabled = true;
    std::vector<SentCommand> sent;
    std::vector<std::string> events;
    std::vector<int> timeouts;
    std::vector<std::string> messages;
    std::string progressStatus;
    int progressMax = 0, progressPos = 0;
    bool progressShown = false;
    ProgressShow progressHow = ProgressShow::Modal;
    QString presetLabel;
    std::string presetNameLabel;
    std::array<std::uint8_t, 4> unitIp{};
    int pauseMs = 0;
    std::array<std::string, 21> recall{};
    std::array<std::string, 20> store{};
};
