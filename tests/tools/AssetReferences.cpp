/*
 * Decides which string literals are asset paths and reports those that the pack lacks.
 * missingAssets takes the literals of one source and sends them three ways: plain paths are
 * resolved as they stand or as the name part of a "%s" template, patterns on the allow-list are
 * filled with their listed values, and other patterns are filled with the source's own literals
 * and with numbers. The filled paths are built by formatPattern and looked up through
 * AssetPack::resolve. Results depend on the whole list of literals, so a source has to be passed
 * in one call.
 */
#include "AssetReferences.h"

#include <algorithm>
#include <regex>

namespace assetcheck {
namespace {

const std::regex& conversion() {
    // Static, so the expression is compiled once and outlives the regex iterators, which keep a
    // pointer to it. Integer and string conversions match, such as "%d", "%03d" or "%ld"; "%.2f"
    // does not.
    static const std::regex pattern("%[-+ #0]*[0-9]*(?:hh|h|ll|l|z)?[dsiu]");
    return pattern;
}

std::vector<std::string> conversionsOf(const std::string& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(pattern.begin(), pattern.end(), conversion());
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

bool isStringConversion(const std::string& c) {
    // The last character is the conversion letter; a match holds at least "%" and that letter, so
    // back() has something to read.
    return c.back() == 's';
}

const AllowedPattern* findAllowed(const std::string& pattern) {
    for (const AllowedPattern& allowed : allowedPatterns()) {
        // The returned pointer stays valid because the allow-list is a function-local static that
        // is not changed after it is built.
        if (pattern == allowed.pattern) return &allowed;
    }
    return nullptr;
}

// The patterns of this file with exactly one string conversion: the templates into which
// a bare name such as "map_nail.mp3" is filled.
std::vector<std::string> oneNameTemplates(const std::vector<std::string>& literals) {
    std::vector<std::string> templates;
    for (const std::string& literal : literals) {
        const auto conversions = conversionsOf(literal);
        // "sound/model/map/%s" qualifies, but "content/%s/%d.png" does not, since a bare name
        // alone cannot fill two conversions.
        if (conversions.size() == 1 && isStringConversion(conversions[0]) &&
            looksLikeAssetPath(literal)) {
            templates.push_back(literal);
        }
    }
    return templates;
}

bool resolvesAsPart(const AssetPack& pack, const std::string& name,
                    const std::vector<std::string>& templates) {
    return std::any_of(templates.begin(), templates.end(), [&](const std::string& t) {
        return pack.resolve(formatPattern(t, {name})).has_value();
    });
}

// The numbered expansions of a pattern whose string conversions are fixed; empty when the
// first item is absent.
std::vector<std::string> missingNumbered(const AssetPack& pack, const std::string& pattern,
                                         const std::vector<std::string>& fixed, bool& matched) {
    // Sets `matched` to tell two empty results apart: false means that item 1 is absent and this
    // filling does not fit the pattern, true means that no item is missing.
    const auto conversions = conversionsOf(pattern);
    auto expand = [&](int number) {
        std::vector<std::string> values;
        size_t nextFixed = 0;
        for (const std::string& c : conversions) {
            // String conversions use up the fixed values in order, and the integer conversions all
            // get the same number: "content/%s/%d.png" with "hair" and 3 becomes
            // "content/hair/3.png". `fixed` must hold a value for each string conversion.
            values.push_back(isStringConversion(c) ? fixed[nextFixed++] : std::to_string(number));
        }
        return formatPattern(pattern, values);
    };
    matched = pack.resolve(expand(1)).has_value();
    std::vector<std::string> missing;
    if (!matched) return missing;
    // When the count comes from an icon folder, it can exceed the run of existing items, which is
    // how gaps show. With 5 icons and items 1, 2 and 4 present, items 3 and 5 are reported.
    const int count = numberedItemCount(pack, pattern, fixed);
    for (int n = 1; n <= count; ++n) {
        if (!pack.resolve(expand(n))) missing.push_back(expand(n));
    }
    return missing;
}

void combinations(const std::vector<std::string>& names, size_t slots,
                  std::vector<std::string>& current, std::vector<std::vector<std::string>>& out) {
    // With no slots this stores one empty filling at once, so a pattern with numbers alone still
    // gets tried.
    if (current.size() == slots) {
        out.push_back(current);
        return;
    }
    // Names may repeat and their order counts: "a" and "b" in two slots give aa, ab, ba and bb.
    // The pop after the recursive call restores `current` for the next name.
    for (const std::string& name : names) {
        current.push_back(name);
        combinations(names, slots, current, out);
        current.pop_back();
    }
}

// A pattern the allow-list does not know: some filling with names of this file (and
// numbers 1..N) must resolve, and every numbered item of a filling that does must too.
std::vector<std::string> checkGenericPattern(const AssetPack& pack, const std::string& pattern,
                                             const std::vector<std::string>& literals) {
    const auto conversions = conversionsOf(pattern);
    const size_t names =
        size_t(std::count_if(conversions.begin(), conversions.end(), isStringConversion));
    // The number of fillings is the number of candidates to the power of the slots: 50 names make
    // 2,500 fillings for two slots, but 125,000 for three.
    if (names > 2) return {pattern + " (too many %s to expand: add it to the allow-list)"};
    std::vector<std::string> candidates;
    for (const std::string& literal : literals) {
        // Literals with a percent sign are left out, as they may be patterns themselves and would
        // put a conversion into the filled path.
        if (literal.find('%') == std::string::npos && !literal.empty()) {
            candidates.push_back(literal);
        }
    }
    std::vector<std::vector<std::string>> fillings;
    std::vector<std::string> current;
    combinations(candidates, names, current, fillings);
    bool anyMatched = false;
    std::vector<std::string> missing;
    for (const auto& filling : fillings) {
        bool matched = false;
        for (const std::string& m : missingNumbered(pack, pattern, filling, matched)) {
            missing.push_back(m + " (item of " + pattern + ")");
        }
        // Fillings that do not fit are expected, because unrelated strings are tried too. It takes
        // one fit to accept the pattern, and a source without candidates for a "%s" ends in the
        // message below.
        anyMatched = anyMatched || matched;
    }
    if (!anyMatched) missing.push_back(pattern + " (no filling from this file resolves)");
    return missing;
}

}  // namespace

bool looksLikeAssetPath(const std::string& literal) {
    static const char* const extensions[] = {".png",        ".jpg",   ".csb", ".json", ".atlas",
                                             ".ExportJson", ".plist", ".mp3", ".csv"};
    for (const char* extension : extensions) {
        // The size test rejects a literal that is nothing but an extension, such as ".png".
        if (endsWith(literal, extension) && literal.size() > std::string(extension).size()) {
            return true;
        }
    }
    // A folder prefix counts for patterns only: "sound/model/map/%s" is accepted without an
    // extension, while "animation/map/photo/skeleton" is not.
    if (!isFormatPattern(literal)) return false;
    for (const char* folder : {"content/", "studio/", "animation/", "particle/", "sound/"}) {
        // rfind with position 0 can match at the start of the text alone, so this is a prefix
        // test.
        if (literal.rfind(folder, 0) == 0) return true;
    }
    return false;
}

bool isFormatPattern(const std::string& literal) {
    return std::regex_search(literal, conversion());
}

std::string formatPattern(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    size_t next = 0;
    auto begin = std::sregex_iterator(pattern.begin(), pattern.end(), conversion());
    size_t copied = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        // Copies the text between the previous conversion and this one; `copied` marks where the
        // untouched rest begins.
        out += pattern.substr(copied, size_t(it->position()) - copied);
        // A conversion without a value stays as written, and surplus values are ignored:
        // "a/%s/%d.png" with just "hair" gives "a/hair/%d.png".
        out += next < values.size() ? values[next] : it->str();
        ++next;
        copied = size_t(it->position() + it->length());
    }
    return out + pattern.substr(copied);
}

int numberedItemCount(const AssetPack& pack, const std::string& pattern,
                      const std::vector<std::string>& fixedValues) {
    const auto conversions = conversionsOf(pattern);
    auto expand = [&](int number) {
        std::vector<std::string> values;
        size_t nextFixed = 0;
        for (const std::string& c : conversions) {
            // at() throws when there are fewer fixed values than string conversions.
            values.push_back(isStringConversion(c) ? fixedValues.at(nextFixed++)
                                                   : std::to_string(number));
        }
        return formatPattern(pattern, values);
    };
    const auto first = pack.resolve(expand(1));
    if (!first) return 0;
    // Without an integer conversion each number expands to the same path, so counting upwards
    // below would not end.
    if (std::all_of(conversions.begin(), conversions.end(), isStringConversion)) return 1;
    // The first item's place decides where the icons are sought. For "content/a/big/1.png" they
    // are "content/a/big/icon" if that folder exists, otherwise "content/a/icon".
    const std::filesystem::path folder = first->parent_path();
    std::filesystem::path icons;
    if (folder.filename() == "icon")
        icons = folder;
    else if (std::filesystem::is_directory(folder / "icon"))
        icons = folder / "icon";
    else if (std::filesystem::is_directory(folder.parent_path() / "icon"))
        icons = folder.parent_path() / "icon";
    if (!icons.empty()) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(icons)) {
            // Files are counted whatever their names, and subfolders are not.
            count += entry.is_regular_file() ? 1 : 0;
        }
        return count;
    }
    // Starts at 1 because the first item has already resolved. Items 1, 2 and 4 give 2, as the run
    // stops at the first gap.
    int count = 1;
    while (pack.resolve(expand(count + 1)))
        ++count;
    return count;
}

// Both lists are built on the first call and shared afterwards. The entries pair one conversion
// with a flat list of values, and a value is used as the complete filling, so a pattern with two
// conversions would not fit this table.
const std::vector<AllowedPattern>& allowedPatterns() {
    static const std::vector<std::string> places = {"nail/skeleton", "makeup/skeleton",
                                                    "dress/skeleton", "headermaker/skeleton",
                                                    "photo/skeleton"};
    static const std::vector<AllowedPattern> allowed = {
        {"animation/map/%s.json", places, "the map's place table holds the folder names"},
        {"animation/map/%s.atlas", places, "the map's place table holds the folder names"},
        {"sound/model/map/%s",
         {"map_nail.mp3", "map_makeup.mp3", "map_dressup.mp3", "map_headpiece.mp3",
          "map_photo.mp3"},
         "the map's place table holds the voice file names"},
        {"content/bg/map/parts/%s",
         {"light1.png", "light2.png", "light3.png"},
         "the map's decoration table holds the light file names"},
        {"content/bg/map/parts/shine%d.png",
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         "the map loops over its eight shines; no icon folder gives the count"},
        {"content/DIY/pattern/icon/%d.png",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
          "16"},
         "the pendant designer's pattern wheel shows icons 0 to 16, not counted"},
        {"content/DIY/decoration/icon/%d.png",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         "the pendant designer's decoration wheel shows icons 0 to 10, not counted"},
    };
    return allowed;
}

std::vector<std::string> missingAssets(const AssetPack& pack,
                                       const std::vector<std::string>& literals) {
    std::vector<std::string> missing;
    // Templates are collected before the loop, so a bare name may stand before or after its
    // template in the source.
    const std::vector<std::string> templates = oneNameTemplates(literals);
    for (const std::string& literal : literals) {
        if (!looksLikeAssetPath(literal)) continue;
        if (!isFormatPattern(literal)) {
            if (!pack.resolve(literal) && !resolvesAsPart(pack, literal, templates)) {
                missing.push_back(literal);
            }
            continue;
        }
        // The allow-list goes first, because its patterns take values that do not appear as
        // literals and the generic check could reject them.
        if (const AllowedPattern* allowed = findAllowed(literal)) {
            for (const std::string& value : allowed->expansions) {
                const std::string path = formatPattern(literal, {value});
                if (!pack.resolve(path)) missing.push_back(path + " (from " + literal + ")");
            }
            continue;
        }
        const auto found = checkGenericPattern(pack, literal, literals);
        missing.insert(missing.end(), found.begin(), found.end());
    }
    return missing;
}

}  // namespace assetcheck
