/*
 * Chooses between test stores in memory and JSON files, and can put a real client behind the test
 * one.
 */
#include "support/TestRuntime.h"

#include "platform/runtime/desktop/DesktopHttp.h"
#include "platform/runtime/desktop/FileStore.h"

namespace fretzel::test {

IKeyValueStore* TestRuntime::openStore(const std::string& name) {
    if (storeFolder.empty())
        return storesOpen ? &_stores[name] : nullptr;
    // Opened on first use and kept, so a name keeps its store. While the entry is null, each call
    // tries again.
    auto& store = _fileStores[name];
    if (!store)
        store = FileStore::open(storeFolder / (name + ".json"));
    return store.get();
}

void TestRuntime::useRealHttp(const std::filesystem::path& caFile, Seconds stallTimeout) {
    _http.forwardTo(std::make_unique<DesktopHttp>(DesktopHttp::Settings{
        .caFile = caFile, .stallTimeout = std::chrono::round<std::chrono::milliseconds>(stallTimeout)}));
}

} // namespace fretzel::test
