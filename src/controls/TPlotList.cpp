/*
 * Keeps numbered curves in a deque, newest at the front. AddOrReplacePlot either swaps the points
 * of the member with that id or puts a new member at the head. Copying pushes each source member
 * to the front and so reverses the order, while appending merges by id.
 */
#include "controls/TPlotList.h"

#include <algorithm>

namespace {

void setPoints(TPlotListMember& m, const double* x, const double* y, int n)
{
    // A negative count is treated as zero; otherwise x and y must each hold n values.
    n = std::max(0, n);
    m.X.assign(x, x + n);
    m.Y.assign(y, y + n);
    m.NumPoints = n;
}

} // namespace

bool TPlotList::AddOrReplacePlot(const double* x, const double* y, int n, int id, TColor colour, TMyPlotStyle style)
{
    if (TPlotListMember* m = FindPlotById(id)) {
        setPoints(*m, x, y, n);
        return true;
    }
    TPlotListMember m;
    setPoints(m, x, y, n);
    m.Id = id;
    m.Color = colour;
    m.Style = style;
    FMembers.push_front(std::move(m));
    return false;
}

bool TPlotList::RemovePlotById(int id)
{
    const auto it = std::find_if(FMembers.begin(), FMembers.end(), [id](const auto& m) { return m.Id == id; });
    if (it == FMembers.end())
        return false;
    FMembers.erase(it);
    return true;
}

TPlotListMember* TPlotList::FindPlotById(int id)
{
    for (auto& m : FMembers)
        if (m.Id == id)
            return &m;
    return nullptr;
}

const TPlotListMember* TPlotList::FindPlotById(int id) const
{
    // The const lookup reuses the non-const one, which does not change the list.
    return const_cast<TPlotList*>(this)->FindPlotById(id);
}

void TPlotList::CopyPlotList(const TPlotList& source)
{
    if (&source == this)
        return;
    FMembers.clear();
    for (const auto& m : source.FMembers)
        FMembers.push_front(m);
}

void TPlotList::AppendPlotList(const TPlotList& source)
{
    if (&source == this)
        return;
    for (const auto& m : source.FMembers)
        AddOrReplacePlot(m.X.data(), m.Y.data(), m.NumPoints, m.Id, m.Color, m.Style);
}
