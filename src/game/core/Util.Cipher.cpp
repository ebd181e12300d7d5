/*
 * Provides MD5 digests, AES-256-CBC with a key derived from salt and key text, and Base64.
 * AESEncrypt256 turns UTF-8 into little-endian UTF-16, encrypts it and encodes the result as
 * Base64; AESDecrypt256 takes the same steps backwards. Both directions get their secret from
 * DeriveSecret, so they need the same salt and key. The iteration count, the sizes, the treatment
 * of the salt and the byte order are all part of the stored format: changing one makes earlier
 * texts unreadable.
 */
#include "game/core/Util.h"

#include <openssl/evp.h>
#include <unicode/unistr.h>

namespace Kel {

namespace {

constexpr int ITERATIONS = 1000;
constexpr size_t KEY_BYTES = 32;
// The AES block, which is also the length of the initialisation vector in CBC mode.
constexpr size_t BLOCK_BYTES = 16;
constexpr size_t LEAST_SALT_BYTES = 8;

/// The key, followed by the initialisation vector.
using Secret = std::array<unsigned char, KEY_BYTES + BLOCK_BYTES>;

const unsigned char* Bytes(std::string_view _text)
{
    return reinterpret_cast<const unsigned char*>(_text.data());
}

unsigned char* Bytes(std::string& _text)
{
    return reinterpret_cast<unsigned char*>(_text.data());
}

icu::UnicodeString ToUtf16(std::string_view _text)
{
    // Malformed UTF-8 becomes U+FFFD, so only well-formed text survives the way there and back.
    return icu::UnicodeString::fromUTF8({_text.data(), static_cast<int32_t>(_text.size())});
}

/// Deriving is slow on purpose, and the game has only a hundred pairs of salt and key, so each is kept.
const Secret& DeriveSecret(std::string_view _salt, std::string_view _key)
{
    static std::map<std::pair<std::string, std::string>, Secret> secrets;
    const icu::UnicodeString units = ToUtf16(_salt);
    std::string salt;
    // One '?' stands for each UTF-16 unit outside ASCII, not for each byte: é gives one, an emoji
    // beyond U+FFFF gives two. The length test below counts the result.
    for (int32_t i = 0; i < units.length(); ++i)
        salt += units[i] < 128 ? static_cast<char>(units[i]) : '?';
    if (salt.size() < LEAST_SALT_BYTES)
        throw std::invalid_argument("A salt needs at least 8 characters");

    // The map keeps its entries in place as it grows, so references returned earlier stay valid.
    const auto [entry, isNew] = secrets.try_emplace({salt, std::string(_key)});
    if (isNew)
        PKCS5_PBKDF2_HMAC_SHA1(_key.data(), static_cast<int>(_key.size()), Bytes(salt), static_cast<int>(salt.size()),
                               ITERATIONS, static_cast<int>(entry->second.size()), entry->second.data());
    return entry->second;
}

std::string RunCipher(std::string_view _input, const Secret& _secret, bool _encrypts)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32, which just
    // fits.
    std::string output(_input.size() + BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    // The final call writes behind the bytes of the update, so body has to be known first. It adds
    // the padding when encrypting, and checks and removes it when decrypting.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, _secret.data(), _secret.data() + KEY_BYTES,
                           _encrypts) ||
        !EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(_input), static_cast<int>(_input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail))
        throw std::invalid_argument("The ciphertext is damaged, or was made with another key");
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Util::Md5Sum(std::string_view _strToEncrypt)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::array<unsigned char, 16> digest{};
    EVP_Digest(_strToEncrypt.data(), _strToEncrypt.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string text;
    // The high half comes first, so a byte of 10 gives "0A".
    for (const unsigned char byte : digest)
        text += {HEX[byte >> 4], HEX[byte & 15]};
    return text;
}

// Takes the bytes as they are, without the UTF-16 and Base64 steps of AESEncrypt256.
std::string Util::AESEncryptByte(std::string_view _input, std::string_view _salt, std::string_view _key)
{
    return RunCipher(_input, DeriveSecret(_salt, _key), true);
}

std::string Util::AESDecryptByte(std::string_view _input, std::string_view _salt, std::string_view _key)
{
    return RunCipher(_input, DeriveSecret(_salt, _key), false);
}

std::string Util::AESEncrypt256(std::string_view _input, std::string_view _salt, std::string_view _key)
{
    const icu::UnicodeString units = ToUtf16(_input);
    std::string littleEndian;
    for (int32_t i = 0; i < units.length(); ++i) {
        // The low byte goes first: "A" becomes the bytes 41 00 in hexadecimal.
        littleEndian += static_cast<char>(units[i] & 255);
        littleEndian += static_cast<char>(units[i] >> 8);
    }
    return ToBase64(AESEncryptByte(littleEndian, _salt, _key));
}

std::string Util::AESDecrypt256(std::string_view _input, std::string_view _salt, std::string_view _key)
{
    std::string littleEndian = AESDecryptByte(FromBase64(_input), _salt, _key);
    std::u16string units(littleEndian.size() / 2, u'\0');
    // Bytes gives unsigned values; a plain char of 128 or more could be negative and would then
    // fill the upper half with ones.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(Bytes(littleEndian)[2 * i] | Bytes(littleEndian)[2 * i + 1] << 8);
    std::string text;
    return icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())).toUTF8String(text);
}

std::string Util::ToBase64(std::string_view _bytes)
{
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock
    // writes at the end: 4 bytes need 9, of which 8 are kept.
    std::string text((_bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(_bytes), static_cast<int>(_bytes.size())));
    return text;
}

std::string Util::FromBase64(std::string_view _text)
{
    std::string text(_text);
    // Line breaks inside the text would make the decoder fail, and a trailing one would be counted
    // as padding.
    std::erase_if(text, [](unsigned char _character) { return std::isspace(_character); });
    // Counts from the first '=' to the end: 2 for "QQ==", 0 when there is none.
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes, so "QQ==" gives 3, less 2 leaves 1. A failure is
    // -1, which is below even a padding of 0.
    if (length < static_cast<int>(padding) || padding > 2)
        throw std::invalid_argument("The text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

} // namespace Kel
