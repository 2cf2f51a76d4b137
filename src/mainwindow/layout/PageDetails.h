#pragma once

class ControlRegistry;

namespace layout {

// What the rows of the layout tables cannot say per member: the GroupIndex
// 1-16 of the Aux and Effect input toggles (each a group of its own) and the
// column (0-15) in the HelpContext of each cross-point button, the centred
// captions of the Dante plots. Run once the tables are built.
void ApplyPageDetails(const ControlRegistry& registry);

} // namespace layout
