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
