#pragma once

// The main window's side of the link editor, the group and sub control
// dialogs and the Aux bus dialogs: what they ask of it, and how the whole
// parameter image reaches them.

#include "dialogs/AuxDialogHosts.h"

class TfmMain;

class MainLinkAuxDialogs : public LinkAndAuxDialogHost
{
public:
    explicit MainLinkAuxDialogs(TfmMain& window) : m_w(window) {}

    // Part of ShowUnitImage: the link grids, the group and sub control
    // records and the automix block from the model, then the page buttons
    // and compare overlays from the grids.
    void ShowUnitImage();

    QString GetLanguageText(const QString& key) const override;

    std::uint32_t GetChannelLinkWord(int channel) const override;
    void SetMenuCaption(int master, int member) override;
    void ShowLinkGroups(int channel, bool visible) override;
    void CopyChannelSettings(int source, int target, bool redisplay) override;
    void MarkOverviewCurveDirty(int channel) override;
    void ChangeLink(int channel, std::uint32_t mask) override;
    void ReloadAfterLinkChange() override;
    void ShowGainPage() override;
    void RefreshGainOverview() override;

    void ChangeGroupCtrl(int group, const LGroupCtrlRecord& record) override;
    void ChangeSubCtrl(int side, const LSubCtrlRecord& record) override;

    void ChangeAutoMix(const LAutoMixBlock& block) override;
    void ChangeAutoMixOption(int input, int weight) override;
    void ChangeMixGate(const LMixGateBlock& block) override;
    void ChangeCameraDefault(int value) override;
    void ChangeCompParam(int channel, int kind, int value) override;
    void MoveAuxGainFader(int position) override;

private:
    TfmMain& m_w;
};
