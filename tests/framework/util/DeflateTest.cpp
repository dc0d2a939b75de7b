/*
 * Tests the raw deflate codec against itself and against Python's zlib in both directions, so that
 * a mistake shared by Deflate and Inflate cannot hide behind a round trip. It also pins down which
 * inputs Inflate refuses and how its output limit behaves. Python is needed only for reading our
 * stream; the opposite direction uses stored bytes.
 */
#include "framework/util/Deflate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace kitbase::util {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// The accented letter takes two bytes in UTF-8, and the repeated word gives the compressor
// something to refer back to.
const std::string kJson = "{\"P\":{\"a\":1,\"text\":\"h\u00e9llo h\u00e9llo h\u00e9llo\"}}";

// kJson through python3's zlib.compressobj(9, zlib.DEFLATED, -15).
const Bytes kPythonDeflated = {0xab, 0x56, 0x0a, 0x50, 0xb2, 0xaa, 0x56, 0x4a, 0x54,
                               0xb2, 0x32, 0xd4, 0x51, 0x2a, 0x49, 0xad, 0x28, 0x51,
                               0xb2, 0x52, 0xca, 0x38, 0xbc, 0x32, 0x27, 0x27, 0x5f,
                               0x01, 0x85, 0x52, 0xaa, 0xad, 0x05, 0x00};

// The fixed seed yields the same bytes on every run, and random bytes hardly compress, the
// opposite of the repeated text.
Bytes Noise(std::size_t size) {
    std::mt19937 gen(42);
    Bytes out(size);
    for (auto& b : out) b = static_cast<std::uint8_t>(gen());
    return out;
}

TEST(DeflateTest, RoundTrips) {
    std::string repeated;
    // The text repeats every 97 entries, 10 of 7 bytes and 87 of 8, so an identical stretch lies
    // only 766 bytes back.
    for (int i = 0; i < 100000; ++i) repeated += "tile " + std::to_string(i % 97) + ";";
    const Bytes cases[] = {{}, B("x"), B(kJson), B(repeated), Noise(300000)};
    for (const Bytes& data : cases) {
        const Bytes packed = Deflate(data);
        EXPECT_EQ(Inflate(packed), data) << data.size();
    }
    EXPECT_LT(Deflate(repeated).size(), repeated.size() / 10);
    EXPECT_EQ(Deflate(std::string_view(kJson)), Deflate(B(kJson)));
}

TEST(DeflateTest, InflatesAStreamFromPython) {
    EXPECT_EQ(Inflate(kPythonDeflated), B(kJson));
}

TEST(DeflateTest, PythonInflatesOurStream) {
    if (std::system("python3 -c 'import zlib' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not available";
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("tilestack_deflate_" + std::to_string(::getpid()) + ".bin");
    const Bytes packed = Deflate(kJson);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Python opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), static_cast<long>(packed.size()));
    // The window argument -15 tells zlib to expect a raw stream without header or checksum.
    const std::string command =
        "python3 -c \"import sys,zlib; sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1], "
        "'rb').read(), -15))\" " +
        file.string();
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        // A nonzero status means that Python failed, for instance because zlib rejected the
        // stream.
        EXPECT_EQ(::pclose(pipe), 0);
    }
    std::filesystem::remove(file);
    EXPECT_EQ(output, kJson);
}

TEST(DeflateTest, RejectsTruncatedCorruptAndTrailingInput) {
    Bytes truncated(kPythonDeflated.begin(), kPythonDeflated.end() - 3);
    Bytes trailing = kPythonDeflated;
    // One byte after a complete stream is enough for a refusal: the stream must end where the
    // input does.
    trailing.push_back(0);
    Bytes zlibWrapped = {0x78, 0x9c};  // a zlib header is not a raw stream
    zlibWrapped.insert(zlibWrapped.end(), kPythonDeflated.begin(), kPythonDeflated.end());
    // Empty input is an error as well, so even the packed form of no data has to contain bytes.
    const Bytes cases[] = {{}, truncated, trailing, zlibWrapped, Bytes(16, 0xff), {0x07}};
    for (const Bytes& data : cases) EXPECT_THROW(Inflate(data), DeflateError) << data.size();
}

TEST(DeflateTest, InflateStopsAtTheSizeLimit) {
    const Bytes zeros(1 << 20, 0);
    const Bytes packed = Deflate(zeros);
    EXPECT_LT(packed.size(), 2000u);
    // The limit is inclusive: exactly 1048576 bytes pass, and a limit one lower throws.
    EXPECT_EQ(Inflate(packed, zeros.size()).size(), zeros.size());
    EXPECT_THROW(Inflate(packed, zeros.size() - 1), DeflateError);
    EXPECT_THROW(Inflate(packed, 1000), DeflateError);
    EXPECT_THROW(Inflate(Deflate(B("x")), 0), DeflateError);
    // A limit of 0 does not mean unlimited: it refuses a single byte but accepts a stream that
    // unpacks to nothing.
    EXPECT_EQ(Inflate(Deflate(Bytes{}), 0), Bytes{});
}

}  // namespace
}  // namespace kitbase::util
