#pragma once

// The real main window online through the recording fake link: every frame
// that SendCmd hands to the link is in the log, in order. Helpers reach the
// strip controls by their names and link channels in the image.

#include "mainwindow/FMain.h"
#include "mainwindow/MainFixture.h"
#include "model/Lunitcontrol.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"

#include <utility>
#include <vector>

class StripFixture : public MainFixture
{
protected:
    void StartOnline()
    {
        Start();
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(testsupport::waitUntil([&] { return LoadingChainAtRest(); }));
        window->tmInLevelDet->stop();
        log->sent.clear();
    }

    LUnitControl& Unit() { return window->UnitControl(); }

    TrackBar* Fader(const QString& name) const { return Get<TrackBar>(name); }
    ValueBox* Box(const QString& name) const { return Get<ValueBox>(name); }
    BmpButton* Button(const QString& name) const { return Get<BmpButton>(name); }
    ComboBox* Combo(const QString& name) const { return Get<ComboBox>(name); }
    UpDown* Arrows(const QString& name) const { return Get<UpDown>(name); }

    // Opens a page through its button, as a user's click does.
    void OpenPage(const QString& button)
    {
        BmpButton* b = Button(button);
        b->SetDown(true);
        b->Click();
    }

    // A user's click on a toggle: Down flips, then the handler runs.
    static void UserClick(BmpButton* button) { button->click(); }

    // Link words written as a loaded preset has them: stored, not sent.
    void LinkWords(std::initializer_list<std::pair<int, std::uint16_t>> words)
    {
        UpdatingGuard fill(window->FUpdatingControls);
        for (const auto& [channel, word] : words)
            Unit().SetLink(channel, word);
    }

    static ByteVector Payload(const fakeunit::Sent& s)
    {
        const ByteVector& f = s.frame;
        if (f.size() < 9)
            return {};
        const std::size_t length = f[4];
        return ByteVector(f.begin() + 6, f.begin() + 6 + std::min<std::size_t>(length - 1, f.size() - 9));
    }

    // Payloads of the frames of one code, in order.
    std::vector<ByteVector> SentOf(std::uint8_t code) const
    {
        std::vector<ByteVector> payloads;
        for (const auto& s : log->sent)
            if (s.code() == code)
                payloads.push_back(Payload(s));
        return payloads;
    }
    // The channel byte of every frame of one code.
    std::vector<int> ChannelsOf(std::uint8_t code) const
    {
        std::vector<int> channels;
        for (const ByteVector& p : SentOf(code))
            channels.push_back(p.empty() ? -1 : p[0]);
        return channels;
    }
};
