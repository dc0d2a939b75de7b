// jsonfmt FILE|- [--compact]: reads JSON with the project's reader and prints it with the
// project's writer (pretty unless --compact). Bad input: the reader's message on stderr, exit 1.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: jsonfmt FILE|- [--compact]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    bool compact = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--compact")
            compact = true;
        else if (path.empty())
            path = arg;
        else
            return Usage();
    }
    if (path.empty()) return Usage();

    std::string text;
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "jsonfmt: cannot read %s\n", path.c_str());
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    try {
        auto token = kitbase::json::JToken::Parse(text);
        if (!token) return 0;  // no JSON value at all: nothing to print
        std::string out = compact ? token->ToString() : token->ToFormatString();
        out.push_back('\n');
        std::fwrite(out.data(), 1, out.size(), stdout);
    } catch (const kitbase::json::JsonException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
