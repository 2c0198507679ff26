// The R5 edition's localisation: no lookup. The Zeta edition's definitions
// (zeta/) take the place of the weak ones here.
#include "Localization.h"

#include <cstring>

#include "qi.h"

std::atomic<bool> localize{false};

__attribute__((weak)) const char *_L(const char *text) {
    return text;
}

// TRANSLATE$ in the R5 edition: the text as it is.
__attribute__((weak)) void qi_Translate(const char *source, char *destination) {
    const char *text = source ? source : "";
    copy_cut_at_character(destination, QI_TRANSLATION_BUFFER_SIZE, text, strlen(text));
}

void qi_SetLocalize() {
    localize = true;
}

void copy_cut_at_character(char *destination, size_t size, const char *text, size_t length) {
    if (size == 0) return;
    if (length >= size) {
        length = size - 1;
        // Step back over the continuation bytes (10xxxxxx) of a character that
        // would be cut, to the byte that starts it; a character has at most
        // four bytes, so a text that is no UTF-8 loses at most three more.
        size_t kept = length;
        for (int step = 0; step < 4 && kept > 0; step++) {
            if ((static_cast<unsigned char>(text[kept]) & 0xC0) != 0x80) break;
            kept--;
        }
        if ((static_cast<unsigned char>(text[kept]) & 0xC0) != 0x80) length = kept;
    }
    memcpy(destination, text, length);
    destination[length] = '\0';
}
