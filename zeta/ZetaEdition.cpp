// What the Zeta edition does differently: captions looked up once the
// program asked for localisation, TRANSLATE$ through the locale kit, and the
// name of the system. These strong definitions take the place of the R5
// edition's weak ones (host/Localization.cpp, interpreter/peekpoke.cpp).
#include <string>

#include "Locale.h"
#include "Localization.h"
#include "interpreter.h"
#include "qi.h"

const char *_L(const char *text) {
    if (!localize || !text) return text;
    return be_locale->GetString(text);
}

// TRANSLATE$: each piece between colons translated, the pieces joined by one
// colon; empty pieces are dropped. Translates whether or not LOCALIZE ran.
void qi_Translate(const char *source, char *destination) {
    const std::string text = source ? source : "";
    std::string result;
    bool first = true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(':', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            std::string piece = text.substr(start, end - start);
            if (!first) result += ':';
            result += be_locale->GetString(piece.c_str());
            first = false;
        }
        start = end + 1;
    }
    copy_cut_at_character(destination, QI_TRANSLATION_BUFFER_SIZE, result.data(), result.size());
}

const char *qel_os_name(void) {
    return "Zeta";
}
