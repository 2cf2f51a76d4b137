/*
 * Turns a resize rule's formula into a pixel value and writes it to each control the rule names
 * that the registry holds, one property per rule.
 */
#include "mainwindow/layout/ResizeRule.h"

#include "platform/widgets/ControlRegistry.h"

#include <QStringList>
#include <QWidget>

namespace layout {

int RuleValue(const Formula& f, int extra, int i, int dante)
{
    const int w = extra / f.pre;
    const int fixed = static_cast<int>((f.a + f.aD * dante) * i + f.b + f.bD * dante);
    // Example, the plMatrixOut rule (a 28, aD -5.5, b 8, e 17, ke = ko = 1) at i = 2, D = 1, X =
    // 34: fixed = trunc(22.5 × 2 + 8) = 53. The middle term is 0 since n = 0, and the last is (34
    // div 17) × 3 = 6, giving 59.
    return fixed + ((f.n + f.ni * i) * w) / f.d + (w / f.e) * (f.ke * i + f.ko);
}

void ApplyRules(std::span<const ResizeRule> rules, const ControlRegistry& registry, int x, int dx, int dante)
{
    for (const ResizeRule& rule : rules) {
        const int extra = rule.extra == Extra::X ? x : rule.extra == Extra::DX ? dx : 0;
        ForEachMember(rule, [&](const QString& name, int i) {
            auto* control = registry.Find<QWidget>(name);
            if (!control)
                return;
            const int v = RuleValue(rule.f, extra, i, dante);
            // Only the chosen coordinate changes; the other is read back, so a Left rule and a
            // Width rule on one control combine.
            const QRect g = control->geometry();
            switch (rule.property) {
            case Property::Left: control->move(v, g.top()); break;
            case Property::Top: control->move(g.left(), v); break;
            case Property::Width: control->resize(v, g.height()); break;
            case Property::Height: control->resize(g.width(), v); break;
            }
        });
    }
}

QStringList MissingNames(std::span<const ResizeRule> rules, const ControlRegistry& registry)
{
    QStringList missing;
    for (const ResizeRule& rule : rules)
        ForEachMember(rule, [&](const QString& name, int) {
            if (!registry.Find<QWidget>(name))
                missing << name;
        });
    return missing;
}

} // namespace layout
