#include "core/app/program_files.h"

namespace velk {

namespace {

enum class Match {
    DataScript,     // NAME.js where NAME lies beside it: made from NAME's bytes
    NameAnywhere,   // the file name matches the pattern, in any folder
    AppletsFolder,  // directly in the applets folder, name matching the pattern
};

struct ProgramFileRule {
    Match match;
    std::string_view pattern;  // one '*' at most
    OnUpdate onUpdate;
};

// The first matching row decides; a file no row matches is the user's.
// clang-format off
constexpr ProgramFileRule kProgramFileRules[] = {
    {Match::NameAnywhere,  "velkfx.js", OnUpdate::Replace},       // the script runtime
    // Made from the file beside it and remade by the program whenever that
    // file changes, so the user's version belongs to the user's file.
    {Match::DataScript,    "",          OnUpdate::CopyIfMissing},
    {Match::NameAnywhere,  "*.class",   OnUpdate::Replace},       // applets and companions
    {Match::NameAnywhere,  "*.exc",     OnUpdate::Replace},       // VELK3D's object files
    {Match::NameAnywhere,  "fx*.html",  OnUpdate::Replace},       // demonstration pages
    {Match::NameAnywhere,  "home.html", OnUpdate::Replace},       // home pages of the info boxes
    // Gallery, instructions and help texts: nothing of the user's is ever
    // written beside them.
    {Match::AppletsFolder, "*",         OnUpdate::Replace},
};
// clang-format on

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return name == pattern;
    const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return name.size() >= head.size() + tail.size() && name.starts_with(head) &&
           name.ends_with(tail);
}

bool Matches(const ProgramFileRule& rule, std::string_view folder, std::string_view name,
             const std::function<bool(std::string_view)>& hasBeside) {
    switch (rule.match) {
        case Match::DataScript:
            return name.size() > 3 && name.ends_with(".js") &&
                   hasBeside(name.substr(0, name.size() - 3));
        case Match::NameAnywhere:
            return MatchesPattern(name, rule.pattern);
        case Match::AppletsFolder:
            return folder.empty() && MatchesPattern(name, rule.pattern);
    }
    return false;
}

}  // namespace

OnUpdate UpdateRuleFor(std::string_view relativePath,
                       const std::function<bool(std::string_view name)>& hasBeside) {
    const size_t slash = relativePath.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : relativePath.substr(0, slash);
    const std::string_view name =
        slash == std::string_view::npos ? relativePath : relativePath.substr(slash + 1);
    for (const ProgramFileRule& rule : kProgramFileRules) {
        if (Matches(rule, folder, name, hasBeside))
            return rule.onUpdate;
    }
    return OnUpdate::CopyIfMissing;
}

bool IsUpdateTemporary(std::string_view name) {
    return name.starts_with(kUpdateTemporaryPrefix);
}

}  // namespace velk
