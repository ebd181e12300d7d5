#pragma once

#include "engine/core/Geometry.h"
#include "engine/records/Fields.h"
#include "game/core/BigInteger.h"
#include "game/core/DateTime.h"

#include <array>

namespace Kel {

class AnimParticle;
class AudioClip;
class Image;
class Node;
class Sprite;
struct Color;

/// The toolbox.
class Util {
public:
    // List cells of the tables (Util.Cells.cpp). An empty cell is an empty list or zeros; a piece that is no number
    // throws.

    static std::vector<int> StringToIntArray(std::string_view _str, std::string_view _separator = ",");
    static std::vector<float> StringToFloatArray(std::string_view _str, std::string_view _separator = ",");
    /// Plain digits only, no exponents.
    static std::vector<BigInteger> StringToBigIntegerArray(std::string_view _str, std::string_view _separator = ",");
    /// The first piece and the last.
    static std::array<int, 2> StringToIntMinMax(std::string_view _str, std::string_view _separator = ",");
    static std::array<float, 2> StringToFloatMinMax(std::string_view _str, std::string_view _separator = ",");
    /// Two pieces are the ends of a range; of more, one is drawn.
    static int StringToIntRandom(std::string_view _str, std::string_view _separator = ",");

    // Time texts (Util.Time.cpp)

    /// "59:59", "01:00:00"
    static std::string SecToStr(int64_t _t);
    /// "62:05"
    static std::string SecToStrMinSec(int64_t _t);
    /// "45s", "2m 5s", "1h 2m"
    static std::string SecToStrEx(int64_t _t);
    /// From hundredths of a second: "59.99", "2:03.45".
    static std::string MillSecToStrLimitMin(int64_t _t);
    static int64_t GetRemainSec(DateTime _curr, DateTime _next)
    {
        return (_next.Ticks - _curr.Ticks) / DateTime::TICKS_PER_SECOND;
    }

    // Chance and lists

    static bool IsChance(float _chance);
    /// The list, made at least that long.
    template <class T>
    static std::vector<T> ArrayCopy(std::vector<T> _sourceArray, size_t _dstLen)
    {
        _sourceArray.resize(std::max(_sourceArray.size(), _dstLen));
        return _sourceArray;
    }

    // Files (Util.Files.cpp)

    static bool FileCompare(const std::string& _file1, const std::string& _file2);
    /// Only those, in the application's folder and below.
    static void DeleteAllCSVFile();

    // The application (Util.Application.cpp)

    static void OpenMail(std::string_view _to, std::string_view _subject, std::string_view _body);
    /// Draws only every n-th frame, from 1 to 3.
    static void DemandRendering(int _interval);
    static void Exit();

    // Records as debugging text, bytes and Base64

    static std::string ObjectToString(const Record auto& _obj) { return ListMembers(ToJson(_obj)); }
    static std::string ObjectToByteArraySerialize(const Record auto& _obj) { return ToJson(_obj).ToString(); }
    static std::string ObjectToStringSerialize(const Record auto& _obj)
    {
        return ToBase64(ObjectToByteArraySerialize(_obj));
    }
    template <Record T>
    static T Deserialize(std::string_view _base64)
    {
        return _base64.empty() ? T{} : FromJson<T>(Json::Parse(FromBase64(_base64)));
    }

    // Digest and cipher (Util.Cipher.cpp). Stored saves and shipped tables depend on every byte of these.

    /// 32 upper-case hexadecimal digits.
    static std::string Md5Sum(std::string_view _strToEncrypt);
    /// From text as UTF-16 to Base64, and back. Decrypting throws for a text that these did not make.
    static std::string AESEncrypt256(std::string_view _input, std::string_view _salt, std::string_view _key);
    static std::string AESDecrypt256(std::string_view _input, std::string_view _salt, std::string_view _key);
    static std::string AESEncryptByte(std::string_view _input, std::string_view _salt, std::string_view _key);
    static std::string AESDecryptByte(std::string_view _input, std::string_view _salt, std::string_view _key);
    static std::string ToBase64(std::string_view _bytes);
    static std::string FromBase64(std::string_view _text);

    // Sound and particles (Util.Sound.cpp). The limited forms play once in _limitT real seconds.

    static void PlaySFX(std::string_view _name);
    static void PlayBGM(std::string_view _name);
    static void PlayLimitSFX(std::string_view _name, float _limitT = 0.1f) { PlayLimitSFX(_name, _name, _limitT); }
    static void PlayLimitSFX(const AudioClip& _clip, float _limitT = 0.1f);
    static void PlayLimitSFX(std::string_view _group, std::string_view _name, float _limitT = 0.1f);
    static void PlayLimitAnimParticle(AnimParticle& _obj, float _limitT = 0.1f);

    // Pictures and nodes (Util.Scene.cpp)

    /// 0 is the centre; 1 to 8 run from the top left to the bottom right.
    static Vec2 GetPivot(int _align);
    static Sprite LoadSprite(std::string_view _src, int _align = 0);
    /// Empty when there is no such file.
    static Sprite LoadTexture2D(const std::string& _filepath);
    static void ChangeLayersRecursively(Node& _obj, const std::string& _layer);
    /// Depth first; null when there is none.
    static Node* FindChild(const Node& _root, std::string_view _name);
    static Rect GetScreenRect(const Node& _panel);
    static bool IsOverlaps(const Node& _t1, const Node& _t2);
    /// The scale that fits the target into the origin.
    static Vec2 RescaleSize(Vec2 _origin, Vec2 _target);
    static void RescaleImage(const Node& _origin, Image& _image);
    static void SetEnableButton(Image& _bt, bool _b, const Color& _disableColor);

private:
    static std::string ListMembers(const Json& _object);
};

} // namespace Kel
