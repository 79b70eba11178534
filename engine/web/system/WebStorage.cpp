/*
 * Forwards every file operation to the wrapped PosixStorageFileSystem and adds the browser's part
 * in syncDirectory, which also asks for the database sync. A caller must therefore end a group of
 * writes, renames or removals with syncDirectory.
 */
#include "engine/web/system/WebStorage.h"

#include <emscripten.h>

extern "C" int plume_web_storage_sync();

namespace plume {

bool WebStorage::isAvailable() {
    // The flag is read anew on each call, and a flag that was never set counts as available.
    return EM_ASM_INT({ return Module['plumeSaveRefused'] ? 0 : 1; }) != 0;
}

bool WebStorage::writeFile(const std::string& path, std::string_view data) {
    return _files.writeFile(path, data);
}
bool WebStorage::syncFile(const std::string& path) {
    return _files.syncFile(path);
}
bool WebStorage::rename(const std::string& from, const std::string& to) {
    return _files.rename(from, to);
}
bool WebStorage::link(const std::string& existing, const std::string& to) {
    return _files.link(existing, to);
}
bool WebStorage::syncDirectory(const std::string& directory) {
    // The && skips the database sync when the folder's own step fails; a nonzero sync result fails
    // the step too.
    return _files.syncDirectory(directory) && plume_web_storage_sync() == 0;
}
bool WebStorage::readFile(const std::string& path, std::string& out, std::size_t mostBytes) {
    return _files.readFile(path, out, mostBytes);
}
std::vector<std::string> WebStorage::filesStartingWith(const std::string& pathPrefix) {
    return _files.filesStartingWith(pathPrefix);
}
bool WebStorage::removeFile(const std::string& path) {
    return _files.removeFile(path);
}
bool WebStorage::exists(const std::string& path) {
    return _files.exists(path);
}
bool WebStorage::createDirectories(const std::string& directory) {
    return _files.createDirectories(directory);
}

} // namespace plume
