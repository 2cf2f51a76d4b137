#pragma once

#include "link/Lcmd.h"

#include <cstdint>

class BmpButton;
class MenuItem;
class QLabel;
class TfmMain;

// The link role: what the replies and errors of the open link do to the
// window, the link button, and going offline. The link objects and the
// connection state are the hub's.
class MainLink
{
public:
    explicit MainLink(TfmMain& hub) : m_hub(hub) {}

    // WM_LINK_FRAME: one reply and the command of the request it answers.
    void OnReply(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand);
    // WM_LINK_ERROR: code 0 no reply, 1 and 6 serial port, 5 worker not stopped.
    void OnLinkError(int code, std::uint8_t unitId);
    void GoOffline();

    void rzbMenuLinkClick();
    void tmDisconnectTimer();
    void tmComScanTimer();
    void tmLockPromptTimer();

private:
    void OnHandshakeReply();
    void OnIdentityReply(const ByteVector& payload);
    void OnLockStatusReply(const ByteVector& payload);

    BmpButton& LinkButton() const;
    MenuItem& Item(const char* name) const;
    QLabel& Label(const char* name) const;

    TfmMain& m_hub;
};
