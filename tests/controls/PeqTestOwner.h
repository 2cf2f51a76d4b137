#pragma once

#include "controls/MyPEQAllpassBandPassStop.h"

#include <QPoint>

#include <vector>

// An editor as the main window sets it up: 536 x 260, five rows.
inline void setUpAsMainWindowEditor(TMyPEQAllpassBandPassStop& peq)
{
    peq.resize(536, 260);
    peq.SetUpdownVisable(false);
    peq.SetChannelNumber(5);
    peq.SetLabelColor(colors::clBackground);
    peq.SetEditBackColor(colors::clWhite);
    peq.SetBypassBackColor(colors::clSilver);
}

// Stands in for the main window's handlers of the band editors' events: reads
// the current row back on every change, corrects a shelf or cut band's Q the
// way the strip editor does (which raises the change once more), and stores
// the band only while controls are not being filled.
class PeqTestOwner
{
public:
    struct Band {
        double frequency = 0, gain = 0, q = 0;
        int type = 0;
        bool bypass = false;
    };
    struct Call {
        int row;
        Band band;
        bool updating;
    };

    explicit PeqTestOwner(PeqBandEditor& editor) : editor_(editor)
    {
        editor.OnChange = [this](QObject* sender) { peqPeqInAChange(sender); };
    }

    template <class Editor>
    void bindMouse(Editor& editor)
    {
        editor.OnEditMouseDown = [this](QObject* sender, TMouseButton, TShiftState, int, int) {
            auto* peq = qobject_cast<PeqBandEditor*>(sender);
            mouseDownRows.push_back(peq ? peq->GetNowIndex() : -100);
        };
        editor.OnPeqTypeMouseWheel = [this](QObject*, TShiftState, int, QPoint, bool& handled) {
            ++wheelCalls;
            handled = true;
        };
    }

    void peqPeqInAChange(QObject* sender)
    {
        auto* peq = qobject_cast<PeqBandEditor*>(sender);
        if (dragging || !peq)
            return;
        const int row = peq->GetNowIndex();
        Band b{peq->GetFreqValue(row), peq->GetGainValue(row), peq->GetQValue(row), peq->GetTypeValue(row),
               peq->GetBypassValue(row)};
        calls.push_back({row, b, updatingControls});
        if (b.type >= 1 && b.type <= 4 && b.q > 3.0) {
            peq->SetQValue(row, 35); // Q 3.0; raises the change once more
            b.q = peq->GetQValue(row);
        }
        if (updatingControls)
            return;
        peq->SetNowIndex(row);
        if (row >= 0 && row < static_cast<int>(stored.size()))
            stored[static_cast<std::size_t>(row)] = b;
    }

    PeqBandEditor& editor_;
    bool dragging = false;
    bool updatingControls = false;
    std::vector<Call> calls;
    std::vector<Band> stored = std::vector<Band>(5);
    std::vector<int> mouseDownRows;
    int wheelCalls = 0;
};
