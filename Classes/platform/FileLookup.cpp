#include "platform/FileLookup.h"

#include "GavoUtil/FileData.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/formats/ResourcePack.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Files.h"

namespace {

ResourcePack g_pack;
bool g_useUpdateFolder = false;

}  // namespace

bool OpenResource(std::string_view packName) {
    engine::files::setLookup(GetFileDatafromDwn);
    const std::string path = GetWritablePath().append(packName);
    if (g_pack.Open(path)) return true;
    const std::string damage = ResourcePack::FindDamage(path).value_or(std::string(ResourcePack::kUnreadable));
    if (damage == ResourcePack::kUnreadable) {
        EngineLog("===> OpenProvider(): false nf = %s\n", path.c_str());
    } else {
        EngineLog("%s is refused: %s", path.c_str(), damage.c_str());
    }
    return false;
}

void UseUpdateFolder(bool use) {
    g_useUpdateFolder = use;
}

void CloseResources() {
    engine::files::setLookup({});
    g_pack = {};
    g_useUpdateFolder = false;
}

std::optional<std::string> GetFileDatafromDwn(std::string_view name) {
    if (g_useUpdateFolder) {
        if (auto bytes = engine::readWholeFile(GetWritablePath().append(kUpdateFolderName).append(name))) return bytes;
    }
    return ReadResBuf(name);
}

std::optional<std::string> ReadResBuf(std::string_view name) {
    return g_pack.Read(name);
}
