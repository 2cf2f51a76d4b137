#include "mainwindow/layout/PageDetails.h"

#include "mainwindow/layout/MainLayoutTables.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PowerButton.h"

namespace layout {

namespace {

const char* const kSourceRows[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                   "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Aux", "Eff"};

} // namespace

void ApplyPageDetails(const ControlRegistry& registry)
{
    for (const char* bus : {"Aux", "Eff"})
        for (int k = 0; k < 16; ++k) {
            const QString name = QStringLiteral("rzb%1Matrix%2").arg(QChar(kIn16[k]), QString::fromLatin1(bus));
            if (auto* toggle = registry.Find<BmpButton>(name))
                toggle->SetGroupIndex(k + 1);
        }
    for (int column = 0; column < 16; ++column)
        for (const char* row : kSourceRows) {
            const QString name = QStringLiteral("vr%1MatrixOut%2").arg(QString::fromLatin1(row), QChar(kIn16[column]));
            if (auto* button = registry.Find<PowerButton>(name))
                button->HelpContext = column;
        }
    // The Dante plots' captions centred over their plots, clear of the
    // paging arrows at the top corners.
    for (int k = 8; k < 16; ++k)
        if (auto* caption = registry.Find<Label>(QStringLiteral("lbFftChannelOut") + QChar(kIn16[k])))
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

} // namespace layout
