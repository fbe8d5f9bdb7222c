/*
 * Copies a text in one pass and replaces the string values of secret members. Mask moves from one
 * quoted string to the next with StringEnd; when a string is a secret name followed by a colon and
 * another string, it writes the mask in place of the latter.
 */
#include "MorvekKit/Tools/SecretMask.h"

#include <array>

namespace MorvekKit {

namespace {
constexpr std::array<std::string_view, 3> kSecretKeys = {"token", "bill", "sig"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Index just past the closing quote of the string starting at open (a '"'), or npos.
size_t StringEnd(std::string_view t, size_t open) {
    for (size_t i = open + 1; i < t.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote doesn't end the string.
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}
}  // namespace

std::string SecretMask::Mask(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] != '"') {
            out += t[i++];
            continue;
        }
        size_t end = StringEnd(t, i);
        if (end == std::string_view::npos) {
            out.append(t.substr(i));
            break;
        }
        // Drops both quotes: for "token" at index 0 the end is 7, so 5 characters are taken from
        // index 1.
        std::string_view name = t.substr(i + 1, end - i - 2);
        out.append(t.substr(i, end - i));
        i = end;
        bool secret = false;
        for (auto k : kSecretKeys) secret = secret || name == k;
        if (!secret) continue;
        size_t j = i;
        while (j < t.size() && IsBlank(t[j])) ++j;
        if (j >= t.size() || t[j] != ':') continue;
        ++j;
        while (j < t.size() && IsBlank(t[j])) ++j;
        if (j >= t.size() || t[j] != '"') continue;
        size_t valueEnd = StringEnd(t, j);
        // Copies the colon and the blanks around it unchanged, so only the value differs from the
        // input.
        out.append(t.substr(i, j - i));
        out += "\"***\"";
        if (valueEnd == std::string_view::npos) return out;  // an unterminated secret is dropped whole
        i = valueEnd;
    }
    return out;
}

}  // namespace MorvekKit
