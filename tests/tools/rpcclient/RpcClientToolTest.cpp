// The rpcclient program against the independent python peer: what it prints and its exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/framework/online/rpc/PythonPeer.h"

namespace {

using testing_support::PythonPeer;

// exitCode stays -1 when the binary is missing, the pipe cannot be opened or the program ends by a
// signal, so it never equals a status the cases expect.
struct ToolRun {
    int exitCode = -1;
    std::string out;  // stdout only
};

// The command goes through a shell, which is why the cases wrap JSON in single quotes. Messages on
// stderr are dropped, leaving the response alone to compare.
ToolRun RpcClient(const std::string& args) {
    const std::string binary = TILESTACK_BIN_DIR "/rpcclient";
    ToolRun run;
    if (!std::filesystem::exists(binary)) {
        ADD_FAILURE() << binary << " is missing: build the rpcclient target first";
        return run;
    }
    FILE* pipe = popen((binary + " " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (size_t n = 0; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, so the code has to be unpacked from it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class RpcClientTool : public testing::Test {
  protected:
    void SetUp() override {
        python = PythonPeer::Interpreter();
        // A skip in SetUp also keeps the test body from running, so no peer is started with an
        // empty interpreter path.
        if (python.empty()) GTEST_SKIP() << "python3 with websockets and cryptography is missing";
    }
    std::string python;
};

TEST_F(RpcClientTool, PrintsTheResponseAndExitsByItsKind) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    PythonPeer plain(python);
    PythonPeer enciphered(python, key, iv);
    ASSERT_GT(plain.Port(), 0);
    ASSERT_GT(enciphered.Port(), 0);
    const std::string cipher = " --key " + key + " --iv " + iv;
    // The expected codes form four groups: 0 for a response without an error, 1 for a response
    // carrying one (still printed), 2 when no response is obtained, 3 for arguments that are
    // refused, such as a payload that is no object or a key without its IV. Only the first two
    // groups print anything.
    const struct {
        std::string args;
        int exitCode;
        std::string out;
    } cases[] = {
        {plain.Url() + " Echo.Say '{\"n\":1}'", 0, "{\"T\":\"Resp\",\"ID\":1,\"P\":{\"n\":1}}\n"},
        {plain.Url() + " Echo.Say", 0, "{\"T\":\"Resp\",\"ID\":1}\n"},
        {plain.Url() + " Echo.Fail", 1,
         "{\"T\":\"Resp\",\"ID\":1,\"E\":\"no such thing\",\"EX\":{\"code\":7}}\n"},
        {enciphered.Url() + " Echo.Say '{\"s\":\"x\"}'" + cipher, 0,
         "{\"T\":\"Resp\",\"ID\":1,\"P\":{\"s\":\"x\"}}\n"},
        // The server closes without answering: the request fails for want of a connection.
        {plain.Url() + " Echo.Kill", 2, ""},
        // Frames the peer cannot read: it drops the connection.
        {enciphered.Url() + " Echo.Say", 2, ""},
        {"ws://127.0.0.1:1/rpc Echo.Say", 2, ""},
        {"http://127.0.0.1/ Echo.Say", 2, ""},
        {plain.Url() + " Echo.Say '[1]'", 3, ""},
        {plain.Url() + " Echo.Say --key " + key, 3, ""},
        {"", 3, ""},
    };
    // Each case is a new process with a new connection, so the responses all carry ID 1 whatever
    // the order.
    for (const auto& c : cases) {
        const ToolRun run = RpcClient(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_EQ(run.out, c.out) << c.args;
    }
}

}  // namespace
