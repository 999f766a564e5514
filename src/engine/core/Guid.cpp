#include "engine/core/Guid.hpp"

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/core/DateTime.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Statics.hpp"

namespace palq {

std::string NewGuid() {
    struct Issued {
        std::uint64_t count = 0;
    };

    // The clock keeps a later run with the same seed from giving out the same identifiers.
    const auto ticks = static_cast<std::uint64_t>(DateTime::UtcNow().ticks);
    RandomSource source(RandomSource(Engine::Current().Options().seed).NextBits() ^ ticks);
    source = RandomSource(source.NextBits() + PerRun<Issued>().count++);

    std::string guid = fmt::format("{:016x}", source.NextBits());
    guid += fmt::format("{:016x}", source.NextBits());
    guid[12] = '4';                        // The version: random.
    guid[16] = "89ab"[source.Range(0, 4)]; // The variant.
    for (const std::size_t at : {20, 16, 12, 8}) {
        guid.insert(at, "-");
    }
    return guid;
}

} // namespace palq
