/*
 * Fakes LinkAndAuxDialogHost for the link, group and Aux bus dialogs. Every service formats its
 * name and integer arguments into calls, and services that carry a record also store it in a
 * matching vector. linkWords is the one piece of model state: GetChannelLinkWord reads it and
 * ChangeLink writes it, so a dialog that changes a link and then reads it back sees its own
 * change. AllAlone sets up the starting pattern the tests use.
 */
#pragma once

// Stands in for the main window of the link, group and Aux bus dialogs: it
// keeps the link words as a model would and records every service called.

#include "dialogs/AuxDialogHosts.h"

#include <QMap>

#include <array>
#include <string>
#include <vector>

class FakeLinkAuxHost : public LinkAndAuxDialogHost
{
public:
    // Unlike FakeDialogHost, texts starts empty, so every key comes back as itself.
    QString GetLanguageText(const QString& key) const override { return texts.value(key, key); }

    std::uint32_t GetChannelLinkWord(int channel) const override
    {
        // Channels outside 0..41 read as 0 instead of indexing past the array.
        return channel >= 0 && channel < 42 ? linkWords[std::size_t(channel)] : 0;
    }
    void SetMenuCaption(int master, int member) override { Call("SetMenuCaption", master, member); }
    void ShowLinkGroups(int channel, bool visible) override { Call("ShowLinkGroups", channel, visible); }
    void CopyChannelSettings(int source, int target, bool redisplay) override
    {
        Call("CopyChannelSettings", source, target, redisplay);
    }
    void MarkOverviewCurveDirty(int channel) override { Call("MarkOverviewCurveDirty", channel); }
    void ChangeLink(int channel, std::uint32_t mask) override
    {
        // The mask is recorded as int, so a mask with bit 31 set shows as negative in calls.
        Call("ChangeLink", channel, int(mask));
        // Out-of-range channels are recorded in calls but change no stored word.
        if (channel >= 0 && channel < 42)
            linkWords[std::size_t(channel)] = mask;
    }
    void ReloadAfterLinkChange() override { Call("ReloadAfterLinkChange"); }
    void ShowGainPage() override { Call("ShowGainPage"); }
    void RefreshGainOverview() override { Call("RefreshGainOverview"); }

    void ChangeGroupCtrl(int group, const LGroupCtrlRecord& record) override
    {
        groups.push_back({group, record});
        Call("ChangeGroupCtrl", group);
    }
    void ChangeSubCtrl(int side, const LSubCtrlRecord& record) override
    {
        subs.push_back({side, record});
        Call("ChangeSubCtrl", side);
    }
    void ChangeAutoMix(const LAutoMixBlock& block) override
    {
        autoMix.push_back(block);
        Call("ChangeAutoMix");
    }
    void ChangeAutoMixOption(int input, int weight) override { Call("ChangeAutoMixOption", input, weight); }
    void ChangeMixGate(const LMixGateBlock& block) override
    {
        mixGate.push_back(block);
        Call("ChangeMixGate");
    }
    void ChangeCameraDefault(int value) override { Call("ChangeCameraDefault", value); }
    void ChangeCompParam(int channel, int kind, int value) override { Call("ChangeCompParam", channel, kind, value); }
    void MoveAuxGainFader(int position) override { Call("MoveAuxGainFader", position); }

    // Every input and output alone, as a new unit has them.
    void AllAlone()
    {
        linkWords.fill(0);
        // Channel c in 0..15 gets bit c, so channel 3 gets 0x8; channel c in 26..33 gets bit c-26,
        // so 26 gets 1 and 33 gets 0x80; every other channel stays 0.
        for (int c = 0; c < 16; ++c)
            linkWords[std::size_t(c)] = 1u << c;
        for (int c = 26; c < 34; ++c)
            linkWords[std::size_t(c)] = 1u << (c - 26);
    }

    QMap<QString, QString> texts;
    std::array<std::uint32_t, 42> linkWords{};
    std::vector<std::string> calls;
    std::vector<std::pair<int, LGroupCtrlRecord>> groups;
    std::vector<std::pair<int, LSubCtrlRecord>> subs;
    std::vector<LAutoMixBlock> autoMix;
    std::vector<LMixGateBlock> mixGate;

private:
    // Formats, for example, Call("ChangeLink", 3, 8) as "ChangeLink(3, 8)"; bools pass through
    // std::to_string as 1 or 0, and no arguments give "Name()".
    template <class... Args>
    void Call(const char* name, Args... args)
    {
        std::string text = name;
        text += '(';
        bool first = true;
        ((text += (first ? "" : ", ") + std::to_string(args), first = false), ...);
        text += ')';
        calls.push_back(text);
    }
};
