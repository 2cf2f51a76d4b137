#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QObject;
class TfmMain;

// Linked channels on the window's side: the mirrors that bring the other
// group members' page controls in line after an edit (the gain, delay,
// compressor and gate mirrors inside the fill, so they only store; the
// polarity, mute, microphone and phantom mirrors through each member's own
// setter, so each member's command goes out), the groups on the page buttons
// and compare toggles, and the block diagram's channel names.
class LinkGroups
{
public:
    explicit LinkGroups(TfmMain& hub) : m_hub(hub) {}

    // Members of a channel's group in ascending order (inputs 0-15 or
    // outputs 26-33; another channel has none).
    std::vector<int> Members(int channel) const;

    void MirrorGainToLinked(int channel, int position);
    void MirrorDelayToLinked(int channel, int samples, int imageLeft);
    void MirrorCompToLinked(int channel, int kind, int position);
    void MirrorGateToLinked(int channel, int kind, int position);
    void MirrorPhaseToLinked(int channel, bool inverted);
    void MirrorMicLineToLinked(int channel, int value);
    void MirrorMuteToLinked(int channel, bool muted);
    void MirrorPhantomToLinked(int channel, bool on);

    // Shows or hides a channel's curve toggles on the Gain page and on the
    // other pages of its kind; hiding switches them off and takes the
    // channel's curves off those plots.
    void ShowLinkGroups(int channel, bool visible);
    // The member's page button: "In3" alone, "3=1" when In1 is its master.
    void SetMenuCaption(int master, int member);
    // The name label shows the name; the channel's record takes its 8 bytes
    // (sent unless the controls are being filled).
    void ApplyChannelName(int channel, const QByteArray& name8);

    // Channel copy and link changes: the unit reloads when online, the
    // image is redrawn offline.
    void CopyChannelSettings(int source, int destination, bool refresh);
    void ReloadAfterLinkChange();

    // Handlers
    void lbMatrixChNameInAMouseMove(QObject* sender);
    void lbMatrixChNameInAMouseLeave(QObject* sender);

    // Hooks every clickable diagram label's pointer feedback (the name
    // labels' clicks are the unit dialogs' role).
    void Connect();
    // Names of the block diagram's clickable labels.
    static std::vector<QString> ClickableLabelNames();

private:
    TfmMain& m_hub;
};
