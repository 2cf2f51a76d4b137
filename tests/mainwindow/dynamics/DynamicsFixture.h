#pragma once

// The real main window, online through a recording fake link, with helpers
// for the strips' controls by name and the frames of one command.

#include "mainwindow/MainFixture.h"
#include "model/Lunitcontrol.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"
#include "platform/widgets/XYPlot.h"

#include <QTest>

class DynamicsFixture : public MainFixture
{
protected:
    void StartOnline()
    {
        Start();
        window->resize(1125, 728);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(testsupport::waitUntil([&] { return LoadingChainAtRest(); }));
        // Focus moves (and so the boxes' exits) need the active window; the
        // scan dialog had it.
        if (fmNetwork != nullptr)
            fmNetwork->hide();
        ASSERT_TRUE(testsupport::Activate(*window));
        log->sent.clear();
    }

    void Page(const char* button)
    {
        auto* page = window->Find<BmpButton>(QLatin1String(button));
        ASSERT_NE(page, nullptr) << button;
        QTest::mouseClick(page, Qt::LeftButton);
    }

    LUnitControl& Unit() { return window->UnitControl(); }

    // Writes image fields as a preset load would: stored, not sent.
    template <class F>
    void Fill(F&& write)
    {
        UpdatingGuard filling(window->FUpdatingControls);
        write(Unit());
    }

    TrackBar* Bar(const QString& name) const { return Get<TrackBar>(name); }
    ValueBox* Box(const QString& name) const { return Get<ValueBox>(name); }

    // Payloads (the bytes after the command code) of the frames of one code.
    std::vector<ByteVector> PayloadsOf(std::uint8_t code) const
    {
        std::vector<ByteVector> payloads;
        for (const auto& s : log->sent)
            if (s.code() == code && s.frame.size() >= 9)
                payloads.emplace_back(s.frame.begin() + 6, s.frame.end() - 3);
        return payloads;
    }

    static std::vector<QPointF> Points(const XYPlotChannel& channel)
    {
        return {channel.Points().begin(), channel.Points().end()};
    }
};
