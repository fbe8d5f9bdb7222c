/*
 * Makes rich text invisible while keeping its layout, then reveals it piece by piece. Hide gives
 * each character its own transparent pair of tags, and DeHideFirst strips the leftmost pair, so
 * repeated calls uncover a hidden text from left to right.
 */
#include "GameCore/Tools/Extensions.h"

#include "engine/localization/Utf8.h"

namespace GameCore {

namespace {
const std::string kOpen = "<color=#ffffff00>";
const std::string kClose = "</color>";
}  // namespace

std::string Extensions::Hide(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            // A "<" with no ">" after it takes the rest of the text as a tag, so that part is
            // copied as it is and stays visible.
            size_t stop = end == std::string::npos ? text.size() : end + 1;
            out.append(text, i, stop - i);
            i = stop;
            continue;
        }
        size_t start = i;
        Engine::Utf8::DecodeAt(text, i);  // one character, however many bytes
        out += kOpen;
        out.append(text, start, i - start);
        out += kClose;
    }
    return out;
}

std::string Extensions::DeHideFirst(const std::string& text) {
    size_t at = text.find(kOpen);
    if (at == std::string::npos) return text;
    std::string out = text;
    out.erase(at, kOpen.size());
    size_t close = out.find(kClose);
    if (close != std::string::npos) out.erase(close, kClose.size());
    return out;
}

}  // namespace GameCore
