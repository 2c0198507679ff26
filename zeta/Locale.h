// The locale kit: the texts of the running application in the user's
// language.
//
// Translations come from GNU gettext catalogues (.mo files) named after the
// running executable (tessaline.mo for the executable tessaline), looked for
// first in the folder locale/ beside the executable and then in the system's
// locale folders, each as <folder>/<language>/LC_MESSAGES/<name>.mo. The
// user's language comes from the environment as gettext takes it: LC_ALL,
// else LC_MESSAGES, else LANG; under the "C" or "POSIX" locale nothing is
// translated, otherwise LANGUAGE, a list separated by ':', may name the
// languages to try in order. A language such as de_DE.UTF-8 is tried as
// itself, then as de_DE, then as de.
//
// The catalogues are read once, on the first lookup. A file that is missing,
// unreadable or not a well-formed catalogue is left out, so every text stays
// as it is.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Z {
namespace Locale {

// One catalogue: original texts and their translations.
class Catalogue {
public:
    // False (and nothing kept) unless the file is a complete .mo catalogue.
    bool Read(const std::string &path);
    bool ReadBytes(const std::string &bytes);
    // The translation of `text`, or null.
    const std::string *Find(const std::string &text) const;
    size_t CountEntries() const { return entries.size(); }

private:
    std::map<std::string, std::string> entries;
};

class BLocale {
public:
    // The text to show for `text`: its translation from the first catalogue
    // that has one, else `text` itself; the empty text answers itself (never
    // a catalogue's header). Any thread; a translation lives as long as the
    // process.
    const char *GetString(const char *text);

private:
    void load();

    std::once_flag loaded;
    std::vector<Catalogue> catalogues;
};

// The languages to try, best first, each with its shorter forms.
std::vector<std::string> user_languages();

}  // namespace Locale
}  // namespace Z

extern Z::Locale::BLocale *be_locale;
