#pragma once

#include "platform/TColor.h"

#include <deque>
#include <vector>

// 0 line; 1 filled squares; 2 squares filled with the control's colour; 3 line
// and filled squares; 4 line and squares filled with the control's colour;
// other values draw nothing.
using TMyPlotStyle = int;

// One numbered curve of a response plot.
struct TPlotListMember
{
    std::vector<double> X;
    std::vector<double> Y;
    TColor Color = 0;
    TMyPlotStyle Style = 0;
    int NumPoints = 0;
    int Id = 0;
};

// The curves of a plot keyed by id. The newest curve is at the head and curves
// are drawn from the head, so a newer curve lies under the older ones.
class TPlotList
{
public:
    // Same id: replaces the points (colour and style stay) and returns true;
    // otherwise adds a new curve at the head and returns false.
    bool AddOrReplacePlot(const double* x, const double* y, int n, int id, TColor colour, TMyPlotStyle style);
    bool RemovePlotById(int id);
    TPlotListMember* FindPlotById(int id);
    const TPlotListMember* FindPlotById(int id) const;
    void ClearPlotList() { FMembers.clear(); }
    // A copy holds the members in reverse order, as each is put at the head in turn.
    void CopyPlotList(const TPlotList& source);
    void AppendPlotList(const TPlotList& source);

    bool empty() const { return FMembers.empty(); }
    std::size_t size() const { return FMembers.size(); }
    // From the head.
    const std::deque<TPlotListMember>& Members() const { return FMembers; }

private:
    std::deque<TPlotListMember> FMembers;
};
