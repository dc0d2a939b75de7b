#include "framework/util/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

namespace kitbase::util {

namespace {

constexpr int kRawWindowBits = -15;  // negative: raw stream, no header or checksum
constexpr std::size_t kChunk = 64 * 1024;

// zlib counts in unsigned int; feed large inputs in slices.
uInt Slice(std::size_t remaining) {
    return static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX));
}

}  // namespace

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw DeflateError("deflate: cannot initialise");
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int rc = Z_OK;
    do {
        if (zs.avail_in == 0) {
            zs.next_in = const_cast<Bytef*>(data.data() + consumed);
            zs.avail_in = Slice(data.size() - consumed);
            consumed += zs.avail_in;
        }
        const int flush = consumed == data.size() ? Z_FINISH : Z_NO_FLUSH;
        const std::size_t start = out.size();
        out.resize(start + kChunk);
        zs.next_out = out.data() + start;
        zs.avail_out = kChunk;
        rc = deflate(&zs, flush);
        out.resize(start + (kChunk - zs.avail_out));
    } while (rc == Z_OK || rc == Z_BUF_ERROR);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw DeflateError("deflate: failed");
    return out;
}

std::vector<std::uint8_t> Deflate(std::string_view text) {
    return Deflate(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> data, std::size_t maxSize) {
    z_stream zs{};
    if (inflateInit2(&zs, kRawWindowBits) != Z_OK) throw DeflateError("inflate: cannot initialise");
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int rc = Z_OK;
    std::string error;
    for (;;) {
        if (zs.avail_in == 0 && consumed < data.size()) {
            zs.next_in = const_cast<Bytef*>(data.data() + consumed);
            zs.avail_in = Slice(data.size() - consumed);
            consumed += zs.avail_in;
        }
        // Never ask for more than one byte past the limit, so an oversized stream is caught
        // without inflating it any further.
        const std::size_t left = maxSize - out.size();
        const std::size_t room = left >= kChunk ? kChunk : left + 1;
        const std::size_t start = out.size();
        out.resize(start + room);
        zs.next_out = out.data() + start;
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(start + (room - zs.avail_out));
        if (out.size() > maxSize) {
            error = "inflate: output exceeds " + std::to_string(maxSize) + " bytes";
            break;
        }
        if (rc == Z_STREAM_END) {
            if (zs.avail_in > 0 || consumed < data.size()) error = "inflate: data after the stream";
            break;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && consumed == data.size()) {
            error = "inflate: stream is truncated";
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            error =
                std::string("inflate: corrupt stream") + (zs.msg ? std::string(": ") + zs.msg : "");
            break;
        }
    }
    inflateEnd(&zs);
    if (!error.empty()) throw DeflateError(error);
    return out;
}

}  // namespace kitbase::util
