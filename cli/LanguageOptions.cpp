/*
 * Registers the two language options and later settles which languages a command works with.
 * Parsing stores just the tags the user gave, so ChooseLanguages can tell a given tag from a
 * missing one and fill the gap from the code page.
 */
#include "LanguageOptions.h"

#include "CommandError.h"

#include <CLI/CLI.hpp>

namespace kavrin::cli {

namespace {

void AddLanguageOption(CLI::App& command, const std::string& name, std::optional<std::string>& value,
                       const std::string& description)
{
    // CLI11 runs the check before the callback, which is why the callback can dereference the
    // normalized tag; an empty string from the check means valid. The callback keeps a reference
    // to value, so the options must outlive parsing.
    command
        .add_option_function<std::string>(
            name, [&value](const std::string& given) { value = *NormalLanguageTag(given); }, description)
        ->type_name("LANG")
        ->check(CLI::Validator(
            [](const std::string& given) {
                return NormalLanguageTag(given) ? std::string()
                                                : "\"" + given + "\" is no language tag; give one such as en, de or pt-BR";
            },
            "", "language"));
}

} // namespace

void AddLanguageOptions(CLI::App& command, LanguageOptions& options)
{
    AddLanguageOption(command, "--source-language", options.source,
                      "the language of the original's texts, a BCP 47 tag (default: en)");
    AddLanguageOption(command, "--target-language", options.target,
                      "the language of the translations, a BCP 47 tag such as de or pt-BR (default: the one the "
                      "file's code page is made for, as ru for windows-1251)");
}

FileLanguages ChooseLanguages(const LanguageOptions& options, CodePage page, TargetLanguage need)
{
    // Each given tag replaces its default separately: de as target for windows-1251 replaces ru
    // and leaves the source at en.
    FileLanguages languages = DefaultLanguages(page);
    if (options.source)
        languages.source = *options.source;
    if (options.target)
        languages.target = *options.target;
    if (languages.target.empty() && need == TargetLanguage::required)
        throw CommandError::Usage("give --target-language: " + std::string(page.Title())
                                  + " is the code page of many languages, so it does not say which one the "
                                    "translations are in (such as de or pt-BR)");
    return languages;
}

} // namespace kavrin::cli
