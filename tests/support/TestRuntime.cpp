#include "support/TestRuntime.h"

#include "platform/runtime/desktop/DesktopHttp.h"

namespace fretzel::test {

void TestRuntime::useRealHttp(const std::filesystem::path& caFile, Seconds stallTimeout) {
    _http.forwardTo(std::make_unique<DesktopHttp>(DesktopHttp::Settings{
        .caFile = caFile, .stallTimeout = std::chrono::round<std::chrono::milliseconds>(stallTimeout)}));
}

} // namespace fretzel::test
