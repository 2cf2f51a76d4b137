// The window's side of the level meters: what the meters' role asks of it.
#include "mainwindow/FMain.h"

#include "mainwindow/meters/MainMeters.h"
#include "mainwindow/meters/MetersHost.h"
#include "platform/SlotGuard.h"

#include <QTimer>

// Answers the meters' requests by forwarding each one to the window. It keeps only a reference;
// the window owns it through FMetersHost.
class TMainMetersHost : public MetersHost
{
public:
    explicit TMainMetersHost(TfmMain& w) : m_w(w) {}

    // Meter commands are always sent framed.
    void SendCmd(const LCmd& command, bool append) override { m_w.SendCmd(command, append, LCmd::kFramed); }
    std::uint8_t GetUnitId() const override { return m_w.GetUnitId(); }
    int SelectedChannel() const override { return m_w.SelectedChannel(); }
    int GateChannel() const override { return m_w.GateChannel(); }
    int CompChannel() const override { return m_w.CompChannel(); }
    int DanteCompChannel() const override { return m_w.DanteCompChannel(); }
    const LUnitControl& UnitControl() const override { return m_w.UnitControl(); }
    // Writes the window's field directly; nothing else is updated here.
    void SetDanteEnabled(int enabled) override { m_w.FDanteEnabled = enabled; }
    void ArrangePanels() override { m_w.ArrangePanels(); }
    TfmCamera* Camera() const override { return m_w.Dialogs().fmCamera; }
    TfmAutoMix* AutoMix() const override { return m_w.Dialogs().fmAutoMix; }
    TfmAec* Aec() const override { return m_w.Dialogs().fmAec; }
    TfmComp* Comp() const override { return m_w.Dialogs().fmComp; }

private:
    TfmMain& m_w;
};

// The host is made before MainMeters, which takes it by reference. The flash timer is connected
// only once FMeters exists, because the slot calls into it.
void TfmMain::CreateMeters()
{
    FMetersHost = std::make_unique<TMainMetersHost>(*this);
    FMeters = std::make_unique<MainMeters>(FControls, *FMetersHost, *tmMipsFlash);
    connect(tmMipsFlash, &QTimer::timeout, this, GuardedSlot([this] { FMeters->tmMipsFlashTimer(); }));
}

// This forwarder and the two below need FMeters, so CreateMeters must have run.
void TfmMain::tmInLevelDetTimer()
{
    FMeters->tmInLevelDetTimer();
}

void TfmMain::ResetMeters()
{
    FMeters->ResetMeters();
}

void TfmMain::StopMipsFlash()
{
    FMeters->StopMipsFlash();
}
