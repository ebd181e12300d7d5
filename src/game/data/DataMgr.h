#pragma once

#include "engine/records/Fields.h"

namespace Kel {

/// The envelope that device saves and shipped tables travel in: a text with its digest, encrypted.
class DataMgr {
public:
    static constexpr std::string_view ENCRYPT_SALT = "org.kel.game.datatables";

    struct Data {
        std::string hash;
        std::string src;
        KEL_FIELDS(hash, src)
    };

    /// Without a salt, that of the device saves.
    static std::string Encrypt(std::string_view _key, std::string_view _src);
    static std::string Encrypt(std::string_view _salt, std::string_view _key, std::string_view _src);
    /// The empty text for anything but an intact envelope of that key. Never throws.
    static std::string Decrypt(std::string_view _key, std::string_view _src);
    static std::string Decrypt(std::string_view _salt, std::string_view _key, std::string_view _src);

    static bool HasKey(std::string_view _key);
    static void DeleteKey(std::string_view _key);

    /// The text of a table such as "Stage.csv"; empty when it is missing or damaged.
    static std::string LoadFile(std::string_view _filename);
    /// Puts a plain text in the place of a shipped table, until the systems are reset.
    static void ReplaceFile(std::string _filename, std::string _text);

private:
    static std::string LoadFileEncrypt(std::string_view _filename);
};

} // namespace Kel
