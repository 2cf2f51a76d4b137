#pragma once

#include <QString>
#include <QStringList>

#include <span>

class ControlRegistry;

// One row of the window's size rules: which controls, which property, and the
// integer formula that gives the property from the window's extra size.
namespace layout {

// The extra size a rule reads: X = Height - 728, DX = Width - 1125, or none
// (rules of the Dante arrangement, which read D alone).
enum class Extra { None, X, DX };
enum class Property { Left, Top, Width, Height };

// value = trunc((a + aD * D) * i + b + bD * D)
//       + ((n + ni * i) * W) div d
//       + (W div e) * (ke * i + ko)
// with W = V div pre, V the rule's extra size (0 for Extra::None), i the
// member's place in its list and D = FDanteEnabled. Every division is an
// integer one on values of 0 or more, as the rules only run then.
struct Formula {
    double a = 0;
    double aD = 0;
    double b = 0;
    double bD = 0;
    int pre = 1;
    int n = 0;
    int ni = 0;
    int d = 1;
    int e = 1;
    int ke = 0;
    int ko = 0;
};

// The controls: base + each letter of letters, or each space-separated word
// of words, or base alone. "%1" in base places the member's suffix, "%2" each
// letter of columns (which does not change the value).
struct ResizeRule {
    const char* base;
    const char* letters = nullptr;
    const char* words = nullptr;
    Property property = Property::Top;
    Extra extra = Extra::None;
    Formula f = {};
    const char* columns = nullptr;
};

// The value of member i.
int RuleValue(const Formula& f, int extra, int i, int dante);

// Sets the property of every control the rules name; a name the registry
// lacks is passed over.
void ApplyRules(std::span<const ResizeRule> rules, const ControlRegistry& registry, int x, int dx, int dante);

// Every name of the rules the registry does not hold as a widget.
QStringList MissingNames(std::span<const ResizeRule> rules, const ControlRegistry& registry);

// Calls visit(name, i) for every control a rule names.
template <class Visit>
void ForEachMember(const ResizeRule& rule, Visit&& visit)
{
    QStringList suffixes;
    if (rule.letters) {
        for (const char* c = rule.letters; *c; ++c)
            suffixes << QString(QLatin1Char(*c));
    } else if (rule.words) {
        suffixes = QString::fromLatin1(rule.words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else {
        suffixes << QString();
    }
    const QString base = QString::fromLatin1(rule.base);
    const bool placed = base.contains(QLatin1String("%1"));
    const QString columns = QString::fromLatin1(rule.columns ? rule.columns : "");
    for (int i = 0; i < suffixes.size(); ++i) {
        QString name = placed ? QString(base).replace(QLatin1String("%1"), suffixes[i]) : base + suffixes[i];
        if (!rule.columns)
            visit(name, i);
        for (QChar column : columns)
            visit(QString(name).replace(QLatin1String("%2"), column), i);
    }
}

} // namespace layout
