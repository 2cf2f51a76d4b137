#pragma once

// What the link editor, the group and sub control dialogs and the Aux bus
// dialogs (automix, camera, compressor) need of the main window. The main
// window hands them one object implementing all three (LinkAndAuxDialogs);
// tests stand in for it.

#include "dialogs/PresetDialogHost.h"
#include "model/UnitImage.h"

#include <cstdint>

class LinkSelHost : public virtual DialogTextHost
{
public:
    // The model's link word of an input 0-15 or output 26-33.
    virtual std::uint32_t GetChannelLinkWord(int channel) const = 0;
    // The member's page button: its own name, or "member=master".
    virtual void SetMenuCaption(int master, int member) = 0;
    // The channel's compare-overlay buttons shown (master or alone) or hidden (member).
    virtual void ShowLinkGroups(int channel, bool visible) = 0;
    virtual void CopyChannelSettings(int source, int target, bool redisplay) = 0;
    virtual void MarkOverviewCurveDirty(int channel) = 0;
    // Stores and sends one link word.
    virtual void ChangeLink(int channel, std::uint32_t mask) = 0;
    virtual void ReloadAfterLinkChange() = 0;
    // The Gain page button clicked and shown pressed.
    virtual void ShowGainPage() = 0;
    virtual void RefreshGainOverview() = 0;
};

// Forwarders that store and send, doing nothing while the main window fills
// its controls.
class GroupCtrlHost : public virtual DialogTextHost
{
public:
    // group 0-7: input groups 1-4, then output groups 1-4.
    virtual void ChangeGroupCtrl(int group, const LGroupCtrlRecord& record) = 0;
    // side 0 inputs, 1 outputs.
    virtual void ChangeSubCtrl(int side, const LSubCtrlRecord& record) = 0;
};

class AuxBusDialogHost : public virtual DialogTextHost
{
public:
    virtual void ChangeAutoMix(const LAutoMixBlock& block) = 0;
    // input 0-15, weight 0..400.
    virtual void ChangeAutoMixOption(int input, int weight) = 0;
    virtual void ChangeMixGate(const LMixGateBlock& block) = 0;
    // The default camera position, 1 = input 1.
    virtual void ChangeCameraDefault(int value) = 0;
    // kind 0 threshold position, 1 attack, 2 release, 3 ratio index.
    virtual void ChangeCompParam(int channel, int kind, int value) = 0;
    // Moves the Aux page's own gain fader (-280..120); its handler stores and sends.
    virtual void MoveAuxGainFader(int position) = 0;
};

class LinkAndAuxDialogHost : public LinkSelHost, public GroupCtrlHost, public AuxBusDialogHost
{
};

// Where the forms find it.
class LinkAndAuxDialogSource
{
public:
    virtual ~LinkAndAuxDialogSource() = default;
    virtual LinkAndAuxDialogHost& LinkAndAuxDialogs() = 0;
};
