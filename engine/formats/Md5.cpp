/*
 * Replaces non-ASCII characters, hashes the resulting bytes with OpenSSL and spells the digest in
 * hex; the result is empty if hashing fails.
 */
#include "engine/formats/Md5.h"

#include <openssl/evp.h>

#include "engine/formats/Encoding.h"

namespace Engine {

std::string Md5::HashAscii(std::string_view text) {
    std::string ascii = Encoding::AsciiText(text);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA3 becomes "A3", and 0x05 keeps its leading zero.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace Engine
