#include "link/Lusb.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// One rule line as its match and assignment keys, e.g. "ATTRS{idVendor}" -> {"==", "0168"}.
using Rule = std::multimap<std::string, std::pair<std::string, std::string>>;

std::vector<Rule> ReadRules(const char* path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << "no rule file at " << path;
    const std::regex pair(R"re(([A-Za-z_]+(?:\{[^}]*\})?)\s*(==|!=|\+=|-=|:=|=)\s*"([^"]*)")re");
    std::vector<Rule> rules;
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        Rule rule;
        for (std::sregex_iterator it(line.begin(), line.end(), pair), end; it != end; ++it)
            rule.emplace((*it)[1], std::make_pair((*it)[2], (*it)[3]));
        rules.push_back(std::move(rule));
    }
    return rules;
}

bool Has(const Rule& rule, const std::string& key, const std::string& op, const std::string& value)
{
    const auto [from, to] = rule.equal_range(key);
    for (auto it = from; it != to; ++it)
        if (it->second == std::make_pair(op, value))
            return true;
    return false;
}

// udev compares sysfs attributes as text: four lower-case hex digits.
std::string SysfsId(std::uint16_t id)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", id);
    return text;
}

} // namespace

// The shipped rule must grant exactly the device the USB link accepts, or the
// person at the desk cannot open the unit the scan is looking for.
TEST(UdevRule, GrantsTheSeatUserTheHidNodeOfExactlyTheUnitTheLinkAccepts)
{
    const std::vector<Rule> rules = ReadRules(TOLVEN_UDEV_RULE);
    ASSERT_EQ(rules.size(), 1u);
    const Rule& rule = rules.front();
    EXPECT_TRUE(Has(rule, "SUBSYSTEM", "==", "hidraw"));
    EXPECT_TRUE(Has(rule, "ATTRS{idVendor}", "==", SysfsId(LUsb::kVendorId)));
    EXPECT_TRUE(Has(rule, "ATTRS{idProduct}", "==", SysfsId(LUsb::kProductId)));
    EXPECT_TRUE(Has(rule, "TAG", "+=", "uaccess"));
}
