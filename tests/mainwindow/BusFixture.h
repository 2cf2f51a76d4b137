#pragma once

// The real main window online through a recording fake link, with helpers
// for the bus pages and the menu.

#include "MainFixture.h"

#include "model/Lunitcontrol.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

class BusFixture : public MainFixture
{
protected:
    void StartOnline()
    {
        Start();
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(testsupport::waitUntil([&] { return LoadingChainAtRest(); }));
        log->sent.clear();
        shows.clear();
    }

    LUnitControl& Unit() { return window->UnitControl(); }

    // Writes image fields as a preset load would: stored, not sent.
    template <class F>
    void Fill(F&& write)
    {
        UpdatingGuard filling(window->FUpdatingControls);
        write(Unit());
    }

    BmpButton* Button(const QString& name) const { return Get<BmpButton>(name); }
    TrackBar* Fader(const QString& name) const { return Get<TrackBar>(name); }
    QString BoxText(const QString& name) const { return Get<ValueBox>(name)->Text(); }
    MenuItem* Item(const char* name) const { return Get<MenuItem>(QLatin1String(name)); }

    // A user's click on a toggle: Down flips, then the handler runs.
    static void Toggle(BmpButton* button)
    {
        button->SetDown(!button->Down());
        button->Click();
    }

    // Frames sent, without the meter polls.
    std::vector<fakeunit::Sent> Sent() const
    {
        std::vector<fakeunit::Sent> frames;
        for (const auto& s : log->sent)
            if (s.code() != 0x42 && s.code() != 0x43 && s.code() != 0x12)
                frames.push_back(s);
        return frames;
    }
    std::vector<int> SentCodes() const
    {
        std::vector<int> codes;
        for (const auto& s : Sent())
            codes.push_back(s.code());
        return codes;
    }
    // The payload of a frame: the bytes after the code, before the end bytes.
    static ByteVector Payload(const fakeunit::Sent& s)
    {
        return ByteVector(s.frame.begin() + 6, s.frame.end() - 3);
    }
};
