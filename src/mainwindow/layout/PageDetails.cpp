/*
 * Sets per-member details once the controls exist. It builds each control's name, looks the
 * control up in the registry and passes over any name that is not found. ApplyPageDetails sets the
 * toggles' group indices, the cross-point buttons' help contexts and the Dante plot captions'
 * alignment. It then calls PaintDiagram, which walks the block-diagram table again and styles each
 * member by the pattern of its family's base name.
 */
#include "mainwindow/layout/PageDetails.h"

#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/MainLayoutTables.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/Shape.h"

namespace layout {

namespace {

// The 26 source names in Tag order 0-25: A-P inputs, Q-X Dante inputs, then Aux and Eff. These
// form the row part of each cross-point button's name.
const char* const kSourceRows[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                   "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Aux", "Eff"};

// The block diagram's colours (TColor 0x00BBGGRR): blue blocks for the
// sources, teal for the outputs, grey name frames, gold bus lines.
constexpr TColor kSourceBlock = 0x704020;
constexpr TColor kSourceEdge = 0xC08040;
constexpr TColor kOutputBlock = 0x605020;
constexpr TColor kOutputEdge = 0xB0A040;
constexpr TColor kNameFrame = 0x383838;
constexpr TColor kNameEdge = 0x909090;
constexpr TColor kBusLine = 0x00C8FF;

// The tests apply in order, so "spMatrixNameOut" gets the grey frame colours even though it ends
// in Out. "spMatrixGainOut" is teal, "spMatrixGainIn" blue and "AuxMixLine3" gold. A name found as
// a Shape is not tried as a Label or Panel.
void PaintDiagram(const ControlRegistry& registry)
{
    for (const ControlFamily& family : MatrixDiagramTable()) {
        const QString base = QString::fromLatin1(family.base);
        for (int i = 0; i < MemberCount(family.members); ++i) {
            const QString name = MemberName(family, i);
            if (auto* shape = registry.Find<Shape>(name)) {
                const bool line = base.contains(QLatin1String("MixLine"));
                const bool frame = base.startsWith(QLatin1String("spMatrixName"));
                const bool output = base.endsWith(QLatin1String("Out"));
                shape->SetBrushColor(line ? kBusLine : frame ? kNameFrame : output ? kOutputBlock : kSourceBlock);
                shape->SetPenColor(line ? kBusLine : frame ? kNameEdge : output ? kOutputEdge : kSourceEdge);
            } else if (auto* label = registry.Find<Label>(name)) {
                // Block captions centred in their frames; names start at the frame's edge.
                if (!base.contains(QLatin1String("Name")))
                    label->setAlignment(Qt::AlignCenter);
                else
                    label->setIndent(3);
            } else if (auto* row = registry.Find<Panel>(name); row && base.startsWith(QLatin1String("plMatrix"))) {
                // Only the row panels lose their border. rzgFftMatrixSlider, a panel of the same
                // table, keeps its border because its base does not start with plMatrix.
                row->SetBorder(false);
            }
        }
    }
}

} // namespace

void ApplyPageDetails(const ControlRegistry& registry)
{
    for (const char* bus : {"Aux", "Eff"})
        for (int k = 0; k < 16; ++k) {
            // For example, k = 2 with Aux gives "rzbCMatrixAux" and group 3. The Eff toggle of the
            // same letter gets the same index.
            const QString name = QStringLiteral("rzb%1Matrix%2").arg(QChar(kIn16[k]), QString::fromLatin1(bus));
            if (auto* toggle = registry.Find<BmpButton>(name))
                toggle->SetGroupIndex(k + 1);
        }
    for (int column = 0; column < 16; ++column)
        for (const char* row : kSourceRows) {
            // For example, row "Q" in column 2 gives "vrQMatrixOutC", whose HelpContext becomes 2.
            const QString name = QStringLiteral("vr%1MatrixOut%2").arg(QString::fromLatin1(row), QChar(kIn16[column]));
            if (auto* button = registry.Find<PowerButton>(name))
                button->HelpContext = column;
        }
    // The Dante plots' captions centred over their plots, clear of the
    // paging arrows at the top corners.
    for (int k = 8; k < 16; ++k)
        if (auto* caption = registry.Find<Label>(QStringLiteral("lbFftChannelOut") + QChar(kIn16[k])))
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    PaintDiagram(registry);
}

} // namespace layout
