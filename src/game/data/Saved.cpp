/*
 * Moves the state of each saving system between memory, its encrypted device copy and the upload
 * queue, through the function pointers in its SaveBook. Saving runs toJson and Encrypt, loading
 * runs Decrypt and fromJson, both with SaveKey as the key. Load and Save end by marking the system
 * clean, which takes it out of the next SaveChanged.
 */
#include "game/data/Saved.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceStore.h"
#include "engine/records/Format.h"
#include "game/core/Util.h"
#include "game/data/DataMgr.h"
#include "game/online/cloud/Cloud.h"

namespace Kel {

std::vector<const SaveBook*>& SaveBook::All()
{
    // Local to the function because KEL_SAVED adds books during static initialization, whose order
    // across source files is not fixed.
    static std::vector<const SaveBook*> books;
    return books;
}

Event<>& SaveBook::Replaced()
{
    static Event<> replaced;
    return replaced;
}

void SaveBook::SaveChanged(bool _upload)
{
    for (const SaveBook* book : All())
        if (book->isDirty())
            book->Save(_upload);
}

const SaveBook* SaveBook::Find(std::string_view _tableName)
{
    for (const SaveBook* book : All())
        if (book->tableName == _tableName)
            return book;
    return nullptr;
}

std::string SaveBook::SaveKey() const
{
    return Util::Md5Sum(Format("{0}.dat", tableName));
}

void SaveBook::Load() const
{
    // Read first: clearing may make a system save its defaults.
    const std::string envelope = DeviceStore::GetString(SaveKey());
    clear();
    // A stamp must not outlive its copy, or those defaults would win over the server's copy.
    if (envelope.empty() || !StringToSaveData(envelope, true))
        DeviceStore::DeleteKey(Cloud::GetSaveTicksKey(SaveKey()));
    // The shared Clear sets IsDirty, so without this the next SaveChanged would write back what
    // was just loaded.
    markClean();
}

void SaveBook::Save(bool _upload) const
{
    DeviceStore::SetString(SaveKey(), SaveDataToString(true));
    Cloud::NoteSaved(*this);
    if (_upload)
        Cloud::MarkForUpload(*this);
    markClean();
}

std::string SaveBook::SaveDataToString(bool _enc) const
{
    return _enc ? DataMgr::Encrypt(SaveKey(), toJson()) : toJson();
}

bool SaveBook::StringToSaveData(std::string_view _src, bool _dec) const
{
    const std::string json = _dec ? DataMgr::Decrypt(SaveKey(), _src) : std::string(_src);
    if (!json.empty()) {
        try {
            fromJson(json);
            return true;
        } catch (const std::exception& error) {
            Log::Warning(Format("The saved text of {0} cannot be read: {1}", tableName, error.what()));
            if (!_dec)
                return false;
        }
    }
    clear();
    DataMgr::DeleteKey(SaveKey());
    // A plain text that fails to parse has returned above, so false here means a device copy that
    // could not be decrypted or parsed.
    return _src.empty();
}

} // namespace Kel
