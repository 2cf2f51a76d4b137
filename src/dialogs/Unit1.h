#pragma once

// A form made at start with the others and never shown: a hidden group of
// sixteen output check boxes that nothing reads or handles.

#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <array>

class QCheckBox;
class QGroupBox;

class TForm1 : public TForm
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    QGroupBox* gbMatrixOut = nullptr;
    // ckb2Out1-ckb2Out16, Tags 0-15.
    std::array<QCheckBox*, 16> ckb2Out{};

    const ControlRegistry& Controls() const { return m_controls; }

private:
    ControlRegistry m_controls;
};
