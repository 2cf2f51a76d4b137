#pragma once

// "Filling controls": while any fill runs, change handlers return at once and
// the model's setters store without sending. A count, not a flag, so a fill
// inside a fill leaves the outer one in force when it ends.
class UpdatingControls
{
public:
    bool IsSet() const { return m_count > 0; }
    int Count() const { return m_count; }

    // true raises the count, false lowers it, never below 0.
    void Set(bool on)
    {
        if (on)
            ++m_count;
        else if (m_count > 0)
            --m_count;
    }

private:
    int m_count = 0;
};

// Holds the fill for the life of a scope.
class UpdatingGuard
{
public:
    explicit UpdatingGuard(UpdatingControls& state) : m_state(state) { m_state.Set(true); }
    ~UpdatingGuard() { m_state.Set(false); }
    UpdatingGuard(const UpdatingGuard&) = delete;
    UpdatingGuard& operator=(const UpdatingGuard&) = delete;

private:
    UpdatingControls& m_state;
};

// Lifts every fill for the life of a scope and puts the count back after:
// for work that must run unfilled whatever its callers hold.
class UpdatingPause
{
public:
    explicit UpdatingPause(UpdatingControls& state) : m_state(state), m_saved(state.Count())
    {
        while (m_state.IsSet())
            m_state.Set(false);
    }
    ~UpdatingPause()
    {
        while (m_state.Count() < m_saved)
            m_state.Set(true);
    }
    UpdatingPause(const UpdatingPause&) = delete;
    UpdatingPause& operator=(const UpdatingPause&) = delete;

private:
    UpdatingControls& m_state;
    int m_saved;
};
