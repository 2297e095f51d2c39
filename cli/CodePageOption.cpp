/*
 * Offers the choice of a code page as a command-line option, with the same name lookup used first
 * to check the name and then to store the page.
 */
#include "CodePageOption.h"

#include <CLI/CLI.hpp>

namespace kavrin::cli {

namespace {

std::string CodePageNames()
{
    std::string names;
    for (const CodePage page : CodePage::All())
        names += (names.empty() ? "" : ", ") + std::string(page.Name());
    return names;
}

// CLI11 takes an empty result as "accepted" and any other text as the error message.
std::string CheckCodePageName(const std::string& name)
{
    if (CodePage::FromName(name))
        return {};
    return "there is no code page \"" + name + "\"; the code pages are " + CodePageNames()
           + ", also named cp1250 ... cp1258 or 1250 ... 1258";
}

} // namespace

void AddCodePageOption(CLI::App& command, CodePage& page, const std::string& name, const std::string& whose)
{
    // The check runs before the callback, so an unknown name never reaches the dereference.
    command
        .add_option_function<std::string>(
            name, [&page](const std::string& given) { page = *CodePage::FromName(given); },
            "the code page the texts of " + whose + " are stored in: " + CodePageNames()
                + ", also named cp1250 or 1250 (default: windows-1252)")
        ->type_name("NAME")
        ->check(CLI::Validator(CheckCodePageName, "", "code page"));
}

} // namespace kavrin::cli
