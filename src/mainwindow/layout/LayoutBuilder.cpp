/*
 * Turns layout tables into live widgets. Each family's members are enumerated by the letters,
 * words or count it declares and named by expanding or appending their suffixes. Each member is
 * then created, placed, tagged, styled and registered, so later families can find it as a parent.
 * Faults are gathered as text and the member at fault is skipped rather than stopping the build.
 */
#include "mainwindow/layout/LayoutBuilder.h"

#include "mainwindow/layout/ControlFactory.h"
#include "mainwindow/layout/MainLayoutTables.h"
#include "mainwindow/layout/PageDetails.h"
#include "platform/widgets/ControlRegistry.h"

#include <QWidget>

#include <cstring>

namespace {

// Letters win over words and words over count; an index past the word list gives an empty string
// through value(), and a family with none of the three gives an empty suffix.
QString Suffix(const FamilyMembers& members, int i)
{
    if (members.letters)
        return QString(QLatin1Char(members.letters[i]));
    if (members.words)
        return QString::fromLatin1(members.words).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(i);
    if (members.count > 0)
        return QString::number(members.first + i);
    return {};
}

bool HasMembers(const FamilyMembers& members)
{
    return members.letters || members.words || members.count > 0;
}

// Replaces %1, %2 and %n in a name pattern or text.
QString Expand(const char* pattern, const QString& outer, const QString& inner, int i, int j = 0)
{
    QString text = QString::fromUtf8(pattern);
    text.replace(QLatin1String("%1"), outer);
    text.replace(QLatin1String("%2"), inner);
    text.replace(QLatin1String("%n"), QString::number(i + 1));
    text.replace(QLatin1String("%m"), QString::number(j + 1));
    return text;
}

QRect GeometryOf(const GeometryRule& rule, int i, int j)
{
    // A rule's function, when set, replaces all the offset fields. Otherwise, for rzbEq%1Eff on
    // the Effect page, i 2 gives top 23 + 2 x 27 = 77.
    if (rule.of)
        return rule.of(i, j);
    return QRect(rule.left + i * rule.stepX + j * rule.innerStepX, rule.top + i * rule.stepY + j * rule.innerStepY,
                 rule.width, rule.height);
}

int TagOf(const TagRule& rule, int i, int j)
{
    if (rule.of)
        return rule.of(i, j);
    return rule.first + i * rule.step + j * rule.innerStep;
}

} // namespace

int MemberCount(const FamilyMembers& members)
{
    if (members.letters)
        return static_cast<int>(std::strlen(members.letters));
    if (members.words)
        return static_cast<int>(QString::fromLatin1(members.words).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    return members.count > 0 ? members.count : 1;
}

QString MemberName(const ControlFamily& family, int i, int j)
{
    if (i < 0 || i >= MemberCount(family.members) || j < 0 || j >= MemberCount(family.inner))
        return {};
    const QString outer = Suffix(family.members, i);
    const QString inner = Suffix(family.inner, j);
    const QString base = QString::fromLatin1(family.base);
    // A name with a placeholder is expanded, else the suffixes are appended: rzbEq%1Eff with i 0
    // becomes rzbEq1Eff, while rzgGainBackupIn gets its member's letter added at the end.
    if (base.contains(QLatin1String("%1")) || base.contains(QLatin1String("%2")))
        return Expand(family.base, outer, inner, i);
    return base + outer + inner;
}

QStringList BuildControls(std::span<const ControlFamily> table, QWidget* root, ControlRegistry& registry)
{
    QStringList faults;
    for (const ControlFamily& family : table) {
        const int outerCount = MemberCount(family.members);
        const int innerCount = HasMembers(family.inner) ? MemberCount(family.inner) : 1;
        for (int i = 0; i < outerCount; ++i) {
            for (int j = 0; j < innerCount; ++j) {
                if (family.skipSame && i == j)
                    continue;
                const QString name = MemberName(family, i, j);
                // A taken name is reported and skipped, leaving the earlier control in place.
                if (registry.FindObject(name)) {
                    faults << QStringLiteral("%1: name taken").arg(name);
                    continue;
                }
                QWidget* parent = root;
                if (family.parent) {
                    const QString parentName =
                        Expand(family.parent, Suffix(family.members, i), Suffix(family.inner, j), i);
                    parent = registry.Find<QWidget>(parentName);
                    // A missing parent skips this member, and later families parented to it can
                    // then report the same fault.
                    if (!parent) {
                        faults << QStringLiteral("%1: parent %2 not built").arg(name, parentName);
                        continue;
                    }
                }
                QWidget* control = layout::MakeControl(family.kind, parent);
                control->setObjectName(name);
                control->setGeometry(GeometryOf(family.geometry, i, j));
                layout::SetTag(control, TagOf(family.tag, i, j));
                // A captionOf function wins over the caption pattern; with neither, ApplyLook gets
                // an empty caption.
                const QString caption = family.look.captionOf ? QString::fromUtf8(family.look.captionOf(i, j))
                    : family.look.caption
                    ? Expand(family.look.caption, Suffix(family.members, i), Suffix(family.inner, j), i, j)
                    : QString();
                layout::ApplyLook(control, family.kind, family.look, caption);
                registry.Add(control);
            }
        }
    }
    return faults;
}

QStringList BuildMainWindowControls(QWidget* root, ControlRegistry& registry)
{
    QStringList faults;
    // Tables are built in AllTables order, so a parent from an earlier table is registered before
    // any child needs it; faults from all tables are merged.
    for (std::span<const ControlFamily> table : layout::AllTables())
        faults << BuildControls(table, root, registry);
    // Runs once every table is built, so the page details can look up any control by name.
    layout::ApplyPageDetails(registry);
    return faults;
}
