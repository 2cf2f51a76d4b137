#pragma once

// The Dante, Aux, Effect and Matrix pages built into a plain widget, as the
// window builds them, with the few neighbours their size rules touch.

#include "mainwindow/layout/ControlFamily.h"
#include "mainwindow/layout/MainLayoutTables.h"
#include "platform/widgets/ControlRegistry.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <span>

namespace pagelayout {

// Stand-in for the window's builder while it is not on this branch: one
// plain widget per member, Tag and kind as properties.
inline QStringList Suffixes(const FamilyMembers& m)
{
    QStringList out;
    if (m.letters)
        for (const char* c = m.letters; *c; ++c)
            out << QString(QLatin1Char(*c));
    else if (m.words)
        out = QString::fromLatin1(m.words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    else if (m.count > 0)
        for (int i = 0; i < m.count; ++i)
            out << QString::number(m.first + i);
    else
        out << QString();
    return out;
}

inline QString Place(const char* pattern, const QString& s1, const QString& s2, bool append)
{
    QString text = QString::fromUtf8(pattern);
    if (append && !text.contains(QLatin1String("%1")))
        text += s1;
    return text.replace(QLatin1String("%1"), s1).replace(QLatin1String("%2"), s2);
}

inline QStringList Build(std::span<const ControlFamily> table, QWidget* root, ControlRegistry& registry)
{
    QStringList faults;
    for (const ControlFamily& f : table) {
        const QStringList outer = Suffixes(f.members);
        const QStringList inner = Suffixes(f.inner);
        for (int i = 0; i < outer.size(); ++i)
            for (int j = 0; j < inner.size(); ++j) {
                if (f.skipSame && i == j)
                    continue;
                const QString name = Place(f.base, outer[i], inner[j], true);
                QWidget* parent = root;
                if (f.parent) {
                    parent = registry.Find<QWidget>(Place(f.parent, outer[i], inner[j], false));
                    if (!parent) {
                        faults << name + QStringLiteral(": no parent");
                        continue;
                    }
                }
                auto* w = new QWidget(parent);
                w->setObjectName(name);
                w->setProperty("kind", static_cast<int>(f.kind));
                const int tag = f.tag.of ? f.tag.of(i, j) : f.tag.first + i * f.tag.step + j * f.tag.innerStep;
                w->setProperty("Tag", tag);
                const GeometryRule& g = f.geometry;
                w->setGeometry(g.of ? g.of(i, j)
                                    : QRect(g.left + i * g.stepX + j * g.innerStepX,
                                            g.top + i * g.stepY + j * g.innerStepY, g.width, g.height));
                if (f.look.hidden)
                    w->hide();
                if (!registry.Add(w))
                    faults << name + QStringLiteral(": taken");
            }
    }
    return faults;
}

inline bool IsKind(const QObject* o, ControlKind k)
{
    return o && o->property("kind").toInt() == static_cast<int>(k);
}
inline int TagOf(const QObject* o) { return o->property("Tag").toInt(); }

// The page panels the pages' tables fill, where the body puts them.
inline const ControlFamily kBody[] = {
    {.base = "rzgMain", .kind = ControlKind::Panel, .parent = nullptr, .geometry = {5, 46, 1112, 629}},
    {.base = "rzgFft", .members = {.words = "Dante Aux Eff"}, .kind = ControlKind::Panel, .parent = "rzgMain",
     .geometry = {0, 4, 1112, 284}},
    {.base = "rzgFftMatrix", .kind = ControlKind::Panel, .parent = "rzgMain", .geometry = {0, 4, 1112, 262}},
    {.base = "rzgParam", .members = {.words = "Dante Aux Eff"}, .kind = ControlKind::Panel, .parent = "rzgMain",
     .geometry = {16, 292, 1080, 282}},
    {.base = "rzgParamMatrix", .kind = ControlKind::Panel, .parent = "rzgMain", .geometry = {20, 292, 1076, 282}},
};

struct Pages {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    ControlRegistry registry;
    QStringList faults;

    Pages()
    {
        root->resize(1125, 728);
        faults << Build(kBody, root.get(), registry);
        for (auto table : {layout::DantePageTable(), layout::AuxPageTable(), layout::EffectPageTable(),
                           layout::MatrixGridTable(), layout::MatrixDiagramTable()})
            faults << Build(table, root.get(), registry);
    }
    QWidget* W(const QString& name) const { return registry.Find<QWidget>(name); }
};

} // namespace pagelayout
