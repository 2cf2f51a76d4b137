// Census of the Dante, Aux, Effect and Matrix pages: every name the handlers
// use, with its kind and Tag, written from the pages' descriptions rather than
// read back from the layout tables.

#include "PageLayoutFixture.h"

#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PowerButton.h"

#include <gtest/gtest.h>

namespace {

using K = ControlKind;
using pagelayout::Pages;

// One row of the census: a base name and its members expand through Names into control names, and
// ExpectFamilies checks each one for kind and, unless firstTag is -1, for its Tag.
struct Family {
    const char* base;     // "%1" takes the member's letter or word, else appended
    const char* members;  // letters, or words with blanks; null: one control
    K kind;
    int firstTag = 0;  // -1: the pages give no Tag
    // Tag added per member: member i must carry firstTag + i * tagStep. With the defaults, every
    // member is expected to have Tag 0.
    int tagStep = 0;
};

// Turns a Family into the control names it stands for, in member order. For example, {"rzgGainIn",
// "QRSTUVWX"} gives rzgGainInQ … rzgGainInX, and {"rzb%1MatrixAux", "AB…"} gives rzbAMatrixAux,
// rzbBMatrixAux, …
QStringList Names(const Family& f)
{
    QStringList suffixes;
    const QString members = QString::fromLatin1(f.members ? f.members : "");
    // A blank anywhere splits the members into words, as with "AD EH IL MP". Without one, every
    // character is a member of its own, so a single word such as "Gain" would yield G, a, i, n.
    if (members.contains(QLatin1Char(' ')))
        suffixes = members.split(QLatin1Char(' '));
    else if (!members.isEmpty())
        for (QChar c : members)
            suffixes << QString(c);
    else
        suffixes << QString();
    // With no members there is one empty suffix, so the base alone is the name. An empty base with
    // words gives the words themselves.
    QStringList names;
    const QString base = QString::fromLatin1(f.base);
    for (const QString& s : suffixes)
        names << (base.contains(QLatin1String("%1")) ? QString(base).replace(QLatin1String("%1"), s) : base + s);
    return names;
}

// Checks every name of every family against the registry the Pages fixture built. The ASSERT
// returns from this function at the first missing name, so the families after it go unchecked in
// that run.
void ExpectFamilies(const Pages& pages, std::initializer_list<Family> families)
{
    for (const Family& f : families) {
        const QStringList names = Names(f);
        for (int i = 0; i < names.size(); ++i) {
            // Names the control in any failure below, since all members of a family share one
            // source line.
            SCOPED_TRACE(names[i].toStdString());
            const QObject* control = pages.registry.FindObject(names[i]);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(pagelayout::IsKind(control, f.kind));
            // Only -1 skips the Tag check. A family written without firstTag, such as
            // {"cvdGainAux", nullptr, K::ValueBox}, is held to Tag 0.
            if (f.firstTag >= 0) {
                EXPECT_EQ(pagelayout::TagOf(control), f.firstTag + i * f.tagStep);
            }
        }
    }
}

TEST(PageCensus, BuildsWithoutFaults)
{
    Pages pages;
    // The build's fault list is printed one per line when it is not empty, so the reason for a
    // failed build shows in the output.
    EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(QLatin1Char('\n')).toStdString();
}

TEST(PageCensus, DantePage)
{
    Pages pages;
    // Dante inputs use letters Q-X with Tags 16-23, and Dante outputs use I-P with Tags 34-41. The
    // sub-page panels and the selector frame carry no Tag of their own, so they are held to 0.
    ExpectFamilies(pages, {
        {"", "rzgFftDanteXover rzgFftDanteComp rzgFftDanteDelay", K::Panel},
        {"", "rzgDanteInGain rzgDanteOutGain rzgDanteXover rzgDanteComp rzgDanteDelay rzgDanteFunSel", K::Panel},
        {"rzbDanteSel", "InGain OutGain Xover Comp Delay", K::BmpButton, 0, 1},
        {"lbCompSelect", nullptr, K::Label},
        {"rzbDanteLeft", nullptr, K::BmpButton, 0},
        {"rzbDanteRight", nullptr, K::BmpButton, 1},
        // InGain: Dante inputs Q-X, channels 16-23.
        {"", "lbDanteGainIn lbDanteGainOut", K::Label},
        {"rzgGainIn", "QRSTUVWX", K::Panel, 16, 1},
        {"lbGainBackupIn", "QRSTUVWX", K::Label, 16, 1},
        {"isGainBackupIn", "QRSTUVWX", K::TrackBar, 16, 1},
        {"cvdGainBackupIn", "QRSTUVWX", K::ValueBox, 16, 1},
        {"rzbPhaseBackupIn", "QRSTUVWX", K::BmpButton, 16, 1},
        {"rzbMuteBackupIn", "QRSTUVWX", K::BmpButton, 16, 1},
        {"pbLevelBackupIn", "QRSTUVWX", K::LevelBar, 16, 1},
        // OutGain: Dante outputs I-P, channels 34-41.
        {"rzgGainOut", "IJKLMNOP", K::Panel, 34, 1},
        {"lbGainBackupOut", "IJKLMNOP", K::Label, 34, 1},
        {"isGainBackupOut", "IJKLMNOP", K::TrackBar, 34, 1},
        {"cvdGainBackupOut", "IJKLMNOP", K::ValueBox, 34, 1},
        {"rzbPhaseBackupOut", "IJKLMNOP", K::BmpButton, 34, 1},
        {"rzbMuteBackupOut", "IJKLMNOP", K::BmpButton, 34, 1},
        {"pbLevelBackupOut", "IJKLMNOP", K::LevelBar, 34, 1},
        {"pbLimitBackupOut", "IJKLMNOP", K::LevelBar, 34, 1},
        // Xover.
        {"rzgXoverOut", "IJKLMNOP", K::Panel, 34, 1},
        {"lbXoverOut", "IJKLMNOP", K::Label, 34, 1},
        {"isLowCutFreqOut", "IJKLMNOP", K::TrackBar, 34, 1},
        {"cvdLowCutFreqOut", "IJKLMNOP", K::ValueBox, 34, 1},
        {"rzcLowCutSlopOut", "IJKLMNOP", K::ComboBox, 34, 1},
        {"rzbLowCutBypassOut", "IJKLMNOP", K::BmpButton, 34, 1},
        {"isHighCutFreqOut", "IJKLMNOP", K::TrackBar, 34, 1},
        {"cvdHighCutFreqOut", "IJKLMNOP", K::ValueBox, 34, 1},
        {"rzcHighCutSlopOut", "IJKLMNOP", K::ComboBox, 34, 1},
        {"rzbHighCutBypassOut", "IJKLMNOP", K::BmpButton, 34, 1},
        {"lbLowCutFreqOut", "IJKLMNOP", K::Label, 34, 1},
        {"lbLowCutSlopOut", "IJKLMNOP", K::Label, 34, 1},
        {"lbHighCutFreqOut", "IJKLMNOP", K::Label, 34, 1},
        {"lbHighCutSlopOut", "IJKLMNOP", K::Label, 34, 1},
        {"fftDrawOut", "IJKLMNOP", K::ResponsePlot, 34, 1},
        {"lbFftChannelOut", "IJKLMNOP", K::Label, 34, 1},
    });
}

TEST(PageCensus, DanteSelectorsPlotsAndStartingOrder)
{
    Pages pages;
    const char* selectors[] = {"rzbDanteSelInGain", "rzbDanteSelOutGain", "rzbDanteSelXover", "rzbDanteSelComp",
                               "rzbDanteSelDelay"};
    // The five selectors are stacked 44 or 45 pixels apart, all at left 12 and 50×24 in size.
    const int tops[] = {45, 89, 134, 178, 223};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pages.W(QString::fromLatin1(selectors[i]))->geometry(), QRect(12, tops[i], 50, 24)) << i;
    EXPECT_EQ(pages.W("rzgDanteFunSel")->size(), QSize(72, 273));
    EXPECT_EQ(pages.W("rzbDanteLeft")->geometry(), QRect(50, 13, 50, 18));
    EXPECT_EQ(pages.W("rzbDanteRight")->geometry(), QRect(1020, 13, 50, 18));

    // I and M share the first place, J and N the second ...; M-P start hidden.
    const char* shown = "IJKL";
    const char* hidden = "MNOP";
    // Place c is shared by output I+c and output M+c. For example, c = 3 puts L and P at left 12 +
    // 801 = 813. Plots are 276 wide on a 267 pitch, so neighbours overlap by 9 pixels.
    for (int c = 0; c < 4; ++c) {
        for (const char* letters : {shown, hidden}) {
            QWidget* plot = pages.W(QStringLiteral("fftDrawOut") + QLatin1Char(letters[c]));
            EXPECT_EQ(plot->geometry(), QRect(12 + 267 * c, 22, 276, 255));
            // The comparison is between pointers, which works because the loop only ever walks the
            // two arrays shown and hidden.
            EXPECT_EQ(plot->isHidden(), letters == hidden);
        }
    }

    // The InGain and crossover panels are in front at start.
    auto front = [&](const char* parent) {
        // In Qt a widget's children list follows its stacking order, and raise() moves a child to
        // the end. So the last matching child is the sub-page in front. The result is an empty
        // string if none match.
        const QObjectList& children = pages.W(QString::fromLatin1(parent))->children();
        QString last;
        for (QObject* child : children)
            if (child->objectName().startsWith(QLatin1String("rzgDante"))
                || child->objectName().startsWith(QLatin1String("rzgFftDante")))
                last = child->objectName();
        return last;
    };
    EXPECT_EQ(front("rzgParamDante"), QStringLiteral("rzgDanteFunSel"));
    // The four other Dante sub-pages must come before rzgDanteInGain in the children list, which
    // puts InGain in front of them. The selector frame, checked above, stays in front of all of
    // them.
    const QStringList subPages{"rzgDanteOutGain", "rzgDanteXover", "rzgDanteComp", "rzgDanteDelay"};
    for (const QString& name : subPages)
        EXPECT_LT(pages.W("rzgParamDante")->children().indexOf(pages.W(name)),
                  pages.W("rzgParamDante")->children().indexOf(pages.W("rzgDanteInGain")))
            << name.toStdString();
    EXPECT_EQ(front("rzgFftDante"), QStringLiteral("rzgFftDanteXover"));
}

TEST(PageCensus, AuxAndEffectPages)
{
    Pages pages;
    // The Aux controls carry Tag 24 and the Effect controls Tag 25 wherever the pages give one.
    // The matrix toggles and EQ band buttons count from 0, and the echo and reverb sliders count
    // from 0 within each group.
    ExpectFamilies(pages, {
        {"isGainAux", nullptr, K::TrackBar, 24},
        {"cvdGainAux", nullptr, K::ValueBox},
        {"rzbMuteAux", nullptr, K::BmpButton, 24},
        {"rzb%1MatrixAux", "ABCDEFGHIJKLMNOP", K::BmpButton, 0, 1},
        {"isCompThresholdAux", nullptr, K::TrackBar, 24},
        {"cvdCompThresholdAux", nullptr, K::ValueBox},
        {"rzbCompSetAux", nullptr, K::BmpButton, 24},
        {"ilrCompLedAux", nullptr, K::Led, -1},
        {"", "rzbAutoMixOnOffAux rzbCameraOnOffAux rzbAecOnOffAux", K::BmpButton, -1},
        {"", "rzbAutoMixSetAux rzbCameraSetAux rzbAecSetAux", K::BmpButton, -1},
        {"vrbEqBypassAux", nullptr, K::DemoButton, 24},
        {"vrbEqResetAux", nullptr, K::DemoButton, 24},
        {"vrbEqShowAllAux", nullptr, K::PowerButton, 24},
        {"fftDrawAux", nullptr, K::ResponsePlot, 24},
        {"peqPeqAux", nullptr, K::BandEditorAllpass, 24},
        {"rzbEq%1Aux", "12345", K::BmpButton, 0, 1},
        {"", "isEqFreqAux isEqBwAux isEqGainAux", K::TrackBar, -1},
        {"", "cvdEqFreqAux cvdEqBwAux cvdEqGainAux", K::ValueBox, -1},
        {"", "rbShowGainAux rbShowPhaseAux", K::RadioButton, 24},
        {"pbLevelAux", nullptr, K::LevelBar, -1},
        {"", "lbGainAux lbMatrixAux lbCompAux lbAutoMixAux lbCameraAux lbAecAux lbEqParamAux lbEqFreqAux "
             "lbEqBwAux lbEqGainAux lbEqAux",
         K::Label, -1},
        {"lbFftParamAux", nullptr, K::Label, -1},

        {"isGainEff", nullptr, K::TrackBar, 25},
        {"cvdGainEff", nullptr, K::ValueBox},
        {"rzbMuteEff", nullptr, K::BmpButton, 25},
        {"rzb%1MatrixEff", "ABCDEFGHIJKLMNOP", K::BmpButton, 0, 1},
        {"", "rzbOnOffEff rzbEffectSetEff", K::BmpButton, 3},
        {"", "isEchoGain isEchoRepeat isEchoDelay isEchoPreDelay", K::TrackBar, 0, 1},
        {"", "isRvbGain isRvbReflect isRvbTime isRvbPreDelay", K::TrackBar, 0, 1},
        {"", "cvdEchoGain cvdEchoRepeat cvdEchoDelay cvdEchoPreDelay cvdRvbGain cvdRvbReflect cvdRvbTime "
             "cvdRvbPreDelay",
         K::ValueBox},
        {"", "lbEchoGain lbEchoDelay lbEchoPreDelay lbEchoRepeat lbRvbGain lbRvbPreDelay lbRvbReflect lbRvbTime",
         K::Label, -1},
        {"vrbEqBypassEff", nullptr, K::DemoButton, 25},
        {"vrbEqResetEff", nullptr, K::DemoButton, 25},
        {"vrbEqShowAllEff", nullptr, K::PowerButton, 25},
        {"fftDrawEff", nullptr, K::ResponsePlot, 25},
        {"peqPeqEff", nullptr, K::BandEditorAllpass, 25},
        {"rzbEq%1Eff", "12345", K::BmpButton, 0, 1},
        {"", "isEqFreqEff isEqBwEff isEqGainEff", K::TrackBar, -1},
        {"", "lbEqFreqValueEff lbEqBwValueEff lbEqGainValueEff", K::Label, -1},
        {"", "cvdEqFreqEff cvdEqBwEff cvdEqGainEff", K::ValueBox, -1},
        {"", "rbShowGainEff rbShowPhaseEff", K::RadioButton, 25},
        {"pbLevelEff", nullptr, K::LevelBar, -1},
        {"", "lbGainEff lbMatrixEff lbEffectEffDir lbEqFreqEff lbEqBwEff lbEqGainEff lbEqEff", K::Label, -1},
        {"lbFftParamEff", nullptr, K::Label, -1},
        {"", "rzgRvbEcho rzgEffectEff", K::Panel, -1},
    });
    // The echo/reverb dialog's opener stays out of sight; the Eff EQ's boxes
    // are hidden or outside its group.
    EXPECT_TRUE(pages.W("rzbEffectSetEff")->isHidden());
    EXPECT_TRUE(pages.W("cvdEqBwEff")->isHidden());
    EXPECT_TRUE(pages.W("cvdEqGainEff")->isHidden());
    const QWidget* freq = pages.W("cvdEqFreqEff");
    // The frequency box must lie wholly outside its parent's rectangle, so it is never drawn even
    // though it is not hidden.
    EXPECT_FALSE(freq->parentWidget()->rect().intersects(freq->geometry()));
}

TEST(PageCensus, MatrixGridHas26SourcesBy16OutputsBy3Controls)
{
    Pages pages;
    // Rows 0-15 are inputs A-P, rows 16-23 are Dante inputs Q-X, and rows 24 and 25 are the Aux
    // and Eff buses. A row's index is the Tag of every control in it.
    const QString rows[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                              "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Aux", "Eff"};
    int cells = 0;
    for (int column = 0; column < 16; ++column) {
        const QString c(QChar('A' + column));
        const QString panel = QStringLiteral("rzgMatrixOut") + c;
        ASSERT_TRUE(pagelayout::IsKind(pages.registry.FindObject(panel), K::Panel));
        // Column panels sit 248 pixels apart and are 245 wide, which leaves a 3-pixel gap. Column
        // P starts at 3720.
        EXPECT_EQ(pages.W(panel)->geometry().left(), 248 * column);
        EXPECT_EQ(pages.W(panel)->width(), 245);
        EXPECT_TRUE(pagelayout::IsKind(pages.registry.FindObject(QStringLiteral("lbMatrixOut") + c), K::Label));
        for (int source = 0; source < 26; ++source) {
            const struct {
                const char* prefix;
                K kind;
            } parts[] = {{"vr", K::PowerButton}, {"ed", K::ValueBox}, {"ud", K::UpDown}};
            for (const auto& part : parts) {
                // Names are the prefix, then the row, then MatrixOut, then the column. For
                // example, ed + Aux + MatrixOut + C gives edAuxMatrixOutC.
                const QString name = QString::fromLatin1(part.prefix) + rows[source] + QStringLiteral("MatrixOut") + c;
                SCOPED_TRACE(name.toStdString());
                const QObject* control = pages.registry.FindObject(name);
                ASSERT_NE(control, nullptr);
                EXPECT_TRUE(pagelayout::IsKind(control, part.kind));
                EXPECT_EQ(pagelayout::TagOf(control), source);
                // Each cell control must be a direct child of its column panel, not just somewhere
                // inside it.
                EXPECT_EQ(control->parent(), pages.W(panel));
                ++cells;
            }
        }
    }
    // 16 columns × 26 sources × 3 controls = 1248, which proves no iteration was skipped.
    EXPECT_EQ(cells, 1248);
    EXPECT_EQ(pages.W("plMatrixSliderOutput")->width(), 3970);
    EXPECT_EQ(pages.W("rzgMatixSlider")->width(), 994);
    // The blank in the members makes four two-letter words, giving rzbMatrixSelAD … rzbMatrixSelMP
    // with Tags 0-3.
    ExpectFamilies(pages, {{"rzbMatrixSel", "AD EH IL MP", K::BmpButton, 0, 1},
                           {"rzbMatrixClear", nullptr, K::BmpButton},
                           {"lbMatrixSel", nullptr, K::Label}});
}

TEST(PageCensus, BlockDiagramLabelsCarryTheirChannel)
{
    Pages pages;
    // Every jump label with its frame shape; Tag the channel.
    const Family labels[] = {
        {"lbMatrix%1In", "Gain HpLp Peq Phase Gate Delay", K::Label},
        {"lbMatrix%1Out", "Gain Mute Peq Phase Xover Comp Delay", K::Label},
        {"lbMatrix%1In", "Gain Phase Dante", K::Label},
        {"lbMatrix%1Aux", "Gain Peq AutoMix Camera Comp", K::Label, 24},
        {"lbMatrix%1Eff", "Gain Peq Efx", K::Label, 25},
    };
    // Checks one jump label: its kind, its Tag, and a Shape of the same geometry named like the
    // label with sp in place of lb.
    auto check = [&](const QString& label, int channel) {
        SCOPED_TRACE(label.toStdString());
        const QObject* control = pages.registry.FindObject(label);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(pagelayout::IsKind(control, K::Label));
        EXPECT_EQ(pagelayout::TagOf(control), channel);
        QString shape = label;
        // Replaces the first two characters, so lbMatrixGainInA becomes spMatrixGainInA. This rule
        // assumes every label name starts with a two-letter prefix.
        shape.replace(0, 2, QStringLiteral("sp"));
        EXPECT_TRUE(pagelayout::IsKind(pages.registry.FindObject(shape), K::Shape));
        EXPECT_EQ(pages.W(shape)->geometry(), pages.W(label)->geometry());
    };
    // Channels count inputs A-P as 0-15, Dante inputs Q-X as 16-23, Aux as 24, Eff as 25, and
    // outputs A-P as 26-41.
    for (const QString& block : Names(labels[0]))
        for (int k = 0; k < 16; ++k)
            check(block + QChar('A' + k), k);
    for (const QString& block : Names(labels[1]))
        for (int k = 0; k < 16; ++k)
            check(block + QChar('A' + k), 26 + k);
    // The Dante input blocks take letters Q-X after the block name. For example, lbMatrixDanteInR
    // is channel 17.
    for (const QString& block : Names(labels[2]))
        for (int k = 0; k < 8; ++k)
            check(block + QChar('Q' + k), 16 + k);
    for (const QString& name : Names(labels[3]))
        check(name, 24);
    for (const QString& name : Names(labels[4]))
        check(name, 25);

    // Name labels: inputs and Dante inputs, the buses, outputs; their rows.
    for (int k = 0; k < 24; ++k) {
        const QString letter(QChar('A' + k));
        EXPECT_EQ(pagelayout::TagOf(pages.registry.FindObject(QStringLiteral("lbMatrixChNameIn") + letter)), k);
        EXPECT_TRUE(pagelayout::IsKind(pages.registry.FindObject(QStringLiteral("plMatrixIn") + letter), K::Panel));
        EXPECT_NE(pages.registry.FindObject(QStringLiteral("lbMatrixNameIn") + letter), nullptr);
        EXPECT_TRUE(pagelayout::IsKind(pages.registry.FindObject(QStringLiteral("spMatrixNameIn") + letter), K::Shape));
    }
    for (int k = 0; k < 16; ++k) {
        const QString letter(QChar('A' + k));
        // Output name labels carry 26-41, the same numbering as the output jump labels above.
        EXPECT_EQ(pagelayout::TagOf(pages.registry.FindObject(QStringLiteral("lbMatrixChNameOut") + letter)), 26 + k);
        EXPECT_TRUE(pagelayout::IsKind(pages.registry.FindObject(QStringLiteral("plMatrixOut") + letter), K::Panel));
    }
    // The mix lines, the paint box and the scroll buttons are only checked by kind, because -1
    // turns off the Tag check.
    ExpectFamilies(pages, {
        {"lbMatrixChNameAux", nullptr, K::Label, 24},
        {"lbMatrixChNameEff", nullptr, K::Label, 25},
        {"", "plMatrixAux plMatrixEff rzgFftMatrixSlider", K::Panel, -1},
        {"", "AuxMixLine1 AuxMixLine2 AuxMixLine3 AuxMixLine4 AuxMixLine5 EffecfMixLine3 EffectMixLine4", K::Shape, -1},
        {"pbMatrix", nullptr, K::PaintBox, -1},
        {"", "rzbMatrixUp rzbMatrixDown", K::BmpButton, -1},
    });
}

TEST(PageCensus, DiagramAndGridCaptions)
{
    Pages pages;
    // The diagram's block captions and the cells' source captions.
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {
        {"lbMatrixGainInA", "GAIN"},  {"lbMatrixHpLpInB", "HPF"},    {"lbMatrixPeqInC", "PEQ"},
        {"lbMatrixPhaseInD", "FBQ"},  {"lbMatrixGateInE", "GATE"},   {"lbMatrixDelayInP", "SEL"},
        {"lbMatrixGainOutA", "GAIN"}, {"lbMatrixMuteOutB", "MUTE"},  {"lbMatrixPeqOutC", "PEQ"},
        {"lbMatrixPhaseOutD", "PHASE"}, {"lbMatrixXoverOutH", "XOVER"}, {"lbMatrixCompOutE", "COMP"},
        {"lbMatrixDelayOutF", "DELAY"}, {"lbMatrixGainAux", "GAIN"}, {"lbMatrixPeqAux", "AEC"},
        {"lbMatrixAutoMixAux", "AutoM"}, {"lbMatrixCameraAux", "Camera"}, {"lbMatrixCompAux", "COMP"},
        {"lbMatrixGainEff", "GAIN"},  {"lbMatrixPeqEff", "PEQ"},     {"lbMatrixEfxEff", "EFX"},
        {"lbMatrixGainInQ", "GAIN"},  {"lbMatrixPhaseInX", "PHASE"}, {"lbMatrixDanteInR", "DANTE"},
        {"lbMatrixGainOutI", "GAIN"}, {"lbMatrixMuteOutJ", "MUTE"},  {"lbMatrixPhaseOutK", "PHASE"},
        {"lbMatrixXoverOutL", "HPF"}, {"lbMatrixPeqOutM", "LPF"},    {"lbMatrixCompOutN", "COMP"},
        {"lbMatrixDelayOutP", "DELAY"}, {"lbMatrixOutA", "Out1"},    {"lbMatrixOutH", "Out8"},
        {"lbMatrixOutI", "Dante 1"},  {"lbMatrixOutP", "Dante 8"},
    };
    for (const auto& l : labels) {
        // Find<Label> is used so that a control of another type fails the ASSERT rather than
        // having its caption read.
        auto* label = pages.registry.Find<Label>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        // The captions compare exactly. The expected text is read as UTF-8.
        EXPECT_EQ(label->Caption(), QString::fromUtf8(l.caption)) << l.name;
    }
    const struct {
        const char* name;
        const char* caption;
    } cells[] = {{"vrAMatrixOutA", "In1"}, {"vrPMatrixOutC", "In16"}, {"vrQMatrixOutI", "Dan1"},
                 {"vrXMatrixOutP", "Dan8"}, {"vrAuxMatrixOutB", "Aux"}, {"vrEffMatrixOutH", "EFF"},
                 {"rzbMatrixSelAD", "1 ~ 4 "}, {"rzbMatrixSelEH", " 5 ~ 8"}, {"rzbMatrixSelIL", "Dante1-4"},
                 {"rzbMatrixSelMP", "Dante5-8"}, {"rzbMatrixClear", "Clear"}};
    for (const auto& c : cells) {
        QObject* control = pages.registry.FindObject(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        // The list mixes cross-point PowerButtons with selector and clear BmpButtons. Anything
        // that is not a PowerButton is read as a BmpButton.
        const QString caption = qobject_cast<PowerButton*>(control) ? static_cast<PowerButton*>(control)->Caption()
                                                                    : static_cast<BmpButton*>(control)->Caption();
        EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.name;
    }
}

TEST(PageCensus, StartStatesAndGroups)
{
    Pages pages;
    // Find<BmpButton> gives the control only if it has that type, so a wrong kind shows up as
    // null.
    auto button = [&](const QString& name) { return pages.registry.Find<BmpButton>(name); };
    // Exclusive groups with their first member down: the Dante sub-pages,
    // the matrix column pages.
    for (const char* first : {"rzbDanteSelInGain", "rzbMatrixSelAD"}) {
        ASSERT_NE(button(QString::fromLatin1(first)), nullptr) << first;
        EXPECT_TRUE(button(QString::fromLatin1(first))->Down()) << first;
        // GroupMates leaves out the button itself, so every other member of the group must start
        // up.
        for (BmpButton* mate : button(QString::fromLatin1(first))->GroupMates())
            EXPECT_FALSE(mate->Down()) << mate->objectName().toStdString();
    }
    // Four mates make five Dante selectors in one group, and three make four matrix selectors.
    EXPECT_EQ(button("rzbDanteSelInGain")->GroupMates().size(), 4u);
    EXPECT_EQ(button("rzbMatrixSelAD")->GroupMates().size(), 3u);
    // The automix, camera and echo-canceller switches are on in the layout.
    for (const char* name : {"rzbAutoMixOnOffAux", "rzbCameraOnOffAux", "rzbAecOnOffAux"}) {
        EXPECT_TRUE(button(QString::fromLatin1(name))->Down()) << name;
        EXPECT_TRUE(button(QString::fromLatin1(name))->AllowAllUp()) << name;
    }
    // Each input toggle of the buses is a group of its own, GroupIndex 1-16.
    for (const char* bus : {"Aux", "Eff"})
        for (int k = 0; k < 16; ++k) {
            // For example, k = 2 on the Eff bus gives rzbCMatrixEff, which must have GroupIndex 3
            // and caption In3.
            BmpButton* toggle = button(QStringLiteral("rzb%1Matrix%2").arg(QChar('A' + k)).arg(QLatin1String(bus)));
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->GroupIndex(), k + 1);
            EXPECT_TRUE(toggle->AllowAllUp());
            EXPECT_TRUE(toggle->GroupMates().empty());
            EXPECT_EQ(toggle->Caption(), QStringLiteral("In%1").arg(k + 1));
        }
    // A cross-point button tells its column by its HelpContext.
    for (const char* name : {"vrAMatrixOutA", "vrXMatrixOutH", "vrAuxMatrixOutI", "vrEffMatrixOutP"}) {
        auto* cell = pages.registry.Find<PowerButton>(QString::fromLatin1(name));
        ASSERT_NE(cell, nullptr) << name;
        // The column is the last letter's offset from A. For example, vrXMatrixOutH gives 7 and
        // vrEffMatrixOutP gives 15.
        EXPECT_EQ(cell->HelpContext, QString::fromLatin1(name).back().unicode() - 'A') << name;
    }
    // Dante outputs 5-8 share the crossover plots' places, hidden at start.
    for (char c = 'M'; c <= 'P'; ++c) {
        EXPECT_TRUE(pages.W(QStringLiteral("lbFftChannelOut") + QLatin1Char(c))->isHidden());
        // c - 4 maps M-P to I-L, the shown outputs that share the same places.
        EXPECT_FALSE(pages.W(QStringLiteral("lbFftChannelOut") + QLatin1Char(c - 4))->isHidden());
    }
}

} // namespace
