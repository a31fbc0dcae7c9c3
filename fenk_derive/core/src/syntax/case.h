#pragma once

#include <string>
#include <string_view>
#include <vector>

// The case converter: the words of a name and the case styles built from them. Everything takes
// and gives UTF-8; ill-formed bytes are read as U+FFFD.

namespace fenk::syntax {

// Takes a text; gives its words. The text is cut into pieces at every character that is neither
// alphabetic nor numeric (those characters are dropped); a word ends inside a piece after a
// lowercase character (or a digit or uncased letter after one) that an uppercase one follows,
// and before an uppercase character that ends a run of them and is followed by a lowercase one
// ("XMLParser" gives "XML", "Parser"; "IOError2Kind" gives "IO", "Error2", "Kind"). Words are
// never empty; a text with no alphanumeric character gives none.
std::vector<std::string> split_words(std::string_view text);

// Each takes a text and gives its words (as split_words finds them) transformed and joined:
// First word lowercased, every later one capitalised, no separator ("dryRun").
std::string to_camel_case(std::string_view text);
// Every word lowercased, joined with "-" ("dry-run").
std::string to_kebab_case(std::string_view text);
// Every word capitalised, no separator ("DryRun").
std::string to_pascal_case(std::string_view text);
// Every word uppercased, joined with "_" ("DRY_RUN").
std::string to_screaming_snake_case(std::string_view text);
// Every word lowercased, joined with "_" ("dry_run").
std::string to_snake_case(std::string_view text);

// Takes a word; gives each character's full lowercase mapping, except that a capital sigma that
// is the word's last character becomes the final sigma ("ΣΑΣ" gives "σας").
std::string lowercase_word(std::string_view word);
// Takes a word; gives each character's full uppercase mapping ("ß" gives "SS").
std::string uppercase_word(std::string_view word);
// Takes a word; gives its first character's full uppercase mapping followed by the rest of the
// word as lowercase_word gives it ("ΣΑΣ" gives "Σας").
std::string capitalise_word(std::string_view word);

// Takes a text; gives it lowercased as Rust's `str::to_lowercase` does: full mappings, and a
// capital sigma becomes the final sigma when, skipping case-ignorable characters, a cased
// character comes before it and none comes after it.
std::string lowercase_string(std::string_view text);

// Takes a text; gives it without leading and trailing White_Space characters, as Rust's
// `str::trim` does.
std::string trim_whitespace(std::string_view text);
// Takes a text; gives whether it has no character other than White_Space (true for "").
bool is_blank(std::string_view text);

}  // namespace fenk::syntax
