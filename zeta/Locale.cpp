/*
 * Finds translations for the running program by reading gettext catalogues chosen from the
 * environment and the executable's own name. The first non-empty lookup runs the loader once; it
 * pairs each wanted language with each folder and keeps every catalogue that parses, best first.
 * Later lookups walk that list in order and fall back to the caller's own text. The list is never
 * changed after loading, which is why lookups read it without a lock and can hand out pointers
 * into it.
 */
#include "Locale.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#ifndef QEL_SYSTEM_LOCALE_DIR
#define QEL_SYSTEM_LOCALE_DIR "/usr/local/share/locale"
#endif

namespace {

Z::Locale::BLocale theLocale;

// Catalogues larger than this are not read.
constexpr size_t kLargestCatalogue = size_t(64) << 20;

constexpr uint32_t kMagic = 0x950412de;
// The same four bytes as read on a machine of the opposite byte order; meeting it means every
// other word must be swapped too.
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr size_t kHeaderSize = 28;

uint32_t swapped(uint32_t value) {
    // For example 0x950412de gives 0x95, 0x0400, 0x120000 and 0xde000000, together 0xde120495.
    return (value >> 24) | ((value >> 8) & 0xff00) | ((value << 8) & 0xff0000) | (value << 24);
}

// The text up to its first zero byte (the singular of a plural entry).
std::string firstPart(const std::string &bytes, uint64_t offset, uint64_t length) {
    // The caller must have checked the range: substr throws if the offset lies beyond the end.
    std::string text = bytes.substr(size_t(offset), size_t(length));
    size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

// The folder and the file name of the running executable.
void executableParts(std::string *folder, std::string *name) {
    char path[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return;
    std::string full(path, size_t(length));
    size_t slash = full.rfind('/');
    if (slash == std::string::npos) return;
    *folder = full.substr(0, slash);
    *name = full.substr(slash + 1);
}

// A variable that is set but empty counts as unset, so the search moves on to the next one.
const char *environment(const char *name) {
    const char *value = getenv(name);
    return value && *value ? value : nullptr;
}

bool isPlainLocale(const std::string &locale) {
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

// Keeps the first position of a repeated item, so the order of preference survives; empty items
// are dropped.
void addOnce(std::vector<std::string> *list, const std::string &item) {
    if (item.empty()) return;
    for (const std::string &present : *list) {
        if (present == item) return;
    }
    list->push_back(item);
}

}  // namespace

Z::Locale::BLocale *be_locale = &theLocale;

namespace Z {
namespace Locale {

bool Catalogue::Read(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string bytes;
    char block[65536];
    // The last block is usually short and makes read() fail, so gcount() decides whether bytes
    // still need appending.
    while (file.read(block, sizeof block) || file.gcount() > 0) {
        bytes.append(block, size_t(file.gcount()));
        if (bytes.size() > kLargestCatalogue) return false;
    }
    return ReadBytes(bytes);
}

bool Catalogue::ReadBytes(const std::string &bytes) {
    // Cleared first and filled only by the swap at the end, so a failure at any point leaves the
    // catalogue empty.
    entries.clear();
    const uint64_t size = bytes.size();
    if (size < kHeaderSize) return false;
    auto raw = [&](uint64_t at) {
        uint32_t value;
        // Copied rather than cast, because offsets taken from the file need not be aligned.
        memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    bool swap;
    if (raw(0) == kMagic)
        swap = false;
    else if (raw(0) == kMagicSwapped)
        swap = true;
    else
        return false;
    auto word = [&](uint64_t at) { return swap ? swapped(raw(at)) : raw(at); };
    if ((word(4) >> 16) > 1) return false;  // a major revision we do not know
    const uint64_t count = word(8);
    const uint64_t originals = word(12);
    const uint64_t translations = word(16);
    // Sums are done in 64 bits, so 32-bit values from the file cannot wrap round. With size 28,
    // count 1 and a table at 28, 36 exceeds 28 and the file is refused.
    if (originals + count * 8 > size || translations + count * 8 > size) return false;

    std::map<std::string, std::string> found;
    for (uint64_t i = 0; i < count; i++) {
        uint64_t originalLength = word(originals + i * 8);
        uint64_t originalOffset = word(originals + i * 8 + 4);
        uint64_t translationLength = word(translations + i * 8);
        uint64_t translationOffset = word(translations + i * 8 + 4);
        if (originalOffset + originalLength > size || translationOffset + translationLength > size)
            return false;
        std::string original = firstPart(bytes, originalOffset, originalLength);
        std::string translation = firstPart(bytes, translationOffset, translationLength);
        // The empty original is the catalogue's header, no text of the
        // program; an empty translation is none.
        if (original.empty() || translation.empty()) continue;
        // If an original occurs twice, emplace keeps the first translation.
        found.emplace(std::move(original), std::move(translation));
    }
    entries.swap(found);
    return true;
}

const std::string *Catalogue::Find(const std::string &text) const {
    auto entry = entries.find(text);
    return entry == entries.end() ? nullptr : &entry->second;
}

std::vector<std::string> user_languages() {
    std::vector<std::string> languages;
    const char *locale = environment("LC_ALL");
    if (!locale) locale = environment("LC_MESSAGES");
    if (!locale) locale = environment("LANG");
    // A plain locale ends here, before LANGUAGE is looked at.
    if (!locale || isPlainLocale(locale)) return languages;

    std::vector<std::string> names;
    if (const char *list = environment("LANGUAGE")) {
        std::stringstream parts(list);
        std::string name;
        while (std::getline(parts, name, ':')) addOnce(&names, name);
    }
    // Reached when LANGUAGE is unset or holds nothing but colons.
    if (names.empty()) names.push_back(locale);

    for (const std::string &name : names) {
        if (isPlainLocale(name)) continue;
        // language[_territory][.codeset][@modifier]
        std::string modifier;
        std::string rest = name;
        size_t at = rest.find('@');
        if (at != std::string::npos) {
            modifier = rest.substr(at);
            rest.resize(at);
        }
        size_t dot = rest.find('.');
        std::string withoutCodeset = dot == std::string::npos ? rest : rest.substr(0, dot);
        size_t underscore = withoutCodeset.find('_');
        std::string language =
            underscore == std::string::npos ? withoutCodeset : withoutCodeset.substr(0, underscore);
        // From most to least specific: ca_ES.UTF-8@valencia yields itself, ca_ES@valencia, ca_ES,
        // ca@valencia, ca. Forms an earlier name already added are skipped.
        addOnce(&languages, name);
        if (!modifier.empty()) addOnce(&languages, withoutCodeset + modifier);
        addOnce(&languages, withoutCodeset);
        if (!modifier.empty()) addOnce(&languages, language + modifier);
        addOnce(&languages, language);
    }
    return languages;
}

void BLocale::load() {
    std::string folder, name;
    executableParts(&folder, &name);
    if (name.empty()) return;
    std::vector<std::string> folders;
    if (!folder.empty()) addOnce(&folders, folder + "/locale");
    // With the default setting this equals the next folder; addOnce keeps the same catalogue from
    // being loaded twice.
    addOnce(&folders, QEL_SYSTEM_LOCALE_DIR);
    addOnce(&folders, "/usr/local/share/locale");
    addOnce(&folders, "/usr/share/locale");
    // Language is the outer loop, so a de_DE catalogue in a system folder comes before a de one
    // beside the executable.
    for (const std::string &language : user_languages()) {
        for (const std::string &base : folders) {
            Catalogue catalogue;
            if (catalogue.Read(base + "/" + language + "/LC_MESSAGES/" + name + ".mo"))
                catalogues.push_back(std::move(catalogue));
        }
    }
}

const char *BLocale::GetString(const char *text) {
    if (!text || !*text) return text ? text : "";
    // Threads arriving during the first load wait here until it has finished.
    std::call_once(loaded, [this] { load(); });
    std::string key(text);
    for (const Catalogue &catalogue : catalogues) {
        if (const std::string *translation = catalogue.Find(key)) return translation->c_str();
    }
    return text;
}

}  // namespace Locale
}  // namespace Z
