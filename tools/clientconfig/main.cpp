// clientconfig: makes the packaged "ClientConfig" asset, the DES cipher text (packaged "DESKey")
// of a plain JSON object, in Base64. With --check it deciphers an existing asset and compares it
// with the source instead.
//
//   clientconfig [--assets DIR] [--check] [SOURCE [OUTPUT]]
//   defaults: tools/clientconfig/ClientConfig.json -> assets/ClientConfig.txt of the source tree

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/storage/FileUtil.h"
#include "json/JObject.h"
#include "framework/security/DESUtil.h"
#include "framework/security/KeyAssets.h"

namespace {

// Bad arguments give status 2; failures while reading, converting, comparing or writing give 1.
int Usage() {
    std::cerr << "usage: clientconfig [--assets DIR] [--check] [SOURCE [OUTPUT]]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using kitbase::security::DESUtil;

    fs::path source = fs::path(TILESTACK_SOURCE_DIR) / "tools/clientconfig/ClientConfig.json";
    fs::path output = fs::path(TILESTACK_SOURCE_DIR) / "assets/ClientConfig.txt";
    bool check = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--assets" && i + 1 < argc) {
            // The root is set during parsing, before any cipher call below. It does not move the
            // default output, which stays in the source tree unless OUTPUT is given.
            kitbase::security::KeyAssets::SetAssetsRoot(argv[++i]);
        } else if (!arg.empty() && arg[0] == '-') {
            // A trailing --assets with no value also ends here, because the branch above needs a
            // following argument.
            return Usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() > 2) return Usage();
    // Names count by position: one replaces only the source, and a second replaces the output as
    // well.
    if (!files.empty()) source = files[0];
    if (files.size() == 2) output = files[1];

    const auto text = engine::FileUtil::ReadTextFile(source);
    if (!text) {
        std::cerr << "clientconfig: cannot read " << source << "\n";
        return 1;
    }
    try {
        // Parsing is only a check and its result is dropped. The text itself is enciphered, so
        // spacing and key order survive exactly.
        if (!kitbase::json::JObject::Parse(*text)) {
            std::cerr << "clientconfig: " << source << " does not hold a JSON object\n";
            return 1;
        }
        if (check) {
            const auto packaged = engine::FileUtil::ReadTextFile(output);
            // The comparison is on the whole text, so even a changed space or line ending in the
            // source counts as a mismatch until the asset is made again. An unreadable asset gets
            // the same message.
            if (!packaged || DESUtil::DefaultDecrypt(*packaged) != *text) {
                std::cerr << "clientconfig: " << output << " does not decipher to " << source
                          << "\n";
                return 1;
            }
            std::cout << output.string() << " matches " << source.string() << "\n";
            return 0;
        }
        // Reached only without --check, which therefore never changes the asset.
        if (!engine::FileUtil::WriteFileAtomic(output, DESUtil::DefaultEncrypt(*text))) return 1;
    } catch (const std::exception& e) {
        std::cerr << "clientconfig: " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << output.string() << "\n";
    return 0;
}
