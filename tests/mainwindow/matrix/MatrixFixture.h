#pragma once

// The real main window on the Matrix page, online through a recording fake
// link; helpers reach a cell's three controls by the page's names.

#include "mainwindow/MainFixture.h"
#include "mainwindow/matrix/MatrixCells.h"
#include "mainwindow/matrix/MatrixPage.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"

#include <QTest>

class MatrixFixture : public MainFixture
{
protected:
    void StartOnTheMatrixPage()
    {
        Start();
        window->resize(1125, 728);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(testsupport::waitUntil([&] { return LoadingChainAtRest(); }));
        auto* page = window->Find<BmpButton>(QStringLiteral("rzbMenuMatrix"));
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page, Qt::LeftButton);
        ASSERT_TRUE(window->Find<QWidget>(QStringLiteral("vrAMatrixOutA"))->isVisible());
        log->sent.clear();
    }

    LUnitControl& Unit() { return window->UnitControl(); }

    // Writes image fields as a preset load would: stored, not sent.
    template <class F>
    void Fill(F&& write)
    {
        UpdatingGuard filling(window->FUpdatingControls);
        write(Unit());
    }

    PowerButton* Vr(int source, int column) const
    {
        return window->Find<PowerButton>(matrix::CellName("vr", source, column));
    }
    ValueBox* Ed(int source, int column) const { return window->Find<ValueBox>(matrix::CellName("ed", source, column)); }
    UpDown* Ud(int source, int column) const { return window->Find<UpDown>(matrix::CellName("ud", source, column)); }

    // A cell's three controls agree on Enabled; this is their state.
    bool CellEnabled(int source, int column) const
    {
        const bool button = Vr(source, column)->isEnabled();
        EXPECT_EQ(Ed(source, column)->isEnabled(), button) << "cell " << source << "/" << column;
        EXPECT_EQ(Ud(source, column)->isEnabled(), button) << "cell " << source << "/" << column;
        return button;
    }

    // Brings a column into view through its page button.
    void ShowColumn(int column)
    {
        static const char* const pages[] = {"rzbMatrixSelAD", "rzbMatrixSelEH", "rzbMatrixSelIL", "rzbMatrixSelMP"};
        QTest::mouseClick(window->Find<BmpButton>(QLatin1String(pages[column / 4])), Qt::LeftButton);
    }

    void ClickCell(int source, int column)
    {
        ShowColumn(column);
        QTest::mouseClick(Vr(source, column), Qt::LeftButton);
    }

    // Frames of one command code, in order.
    std::vector<fakeunit::Sent> SentOf(std::uint8_t code) const
    {
        std::vector<fakeunit::Sent> frames;
        for (const auto& s : log->sent)
            if (s.code() == code)
                frames.push_back(s);
        return frames;
    }

    static ByteVector Hex(std::initializer_list<int> bytes)
    {
        ByteVector v;
        for (int b : bytes)
            v.push_back(std::uint8_t(b));
        return v;
    }
};
