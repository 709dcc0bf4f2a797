/*
 * Checks that loadModule refuses files it cannot use by returning 0, setting a LibraryError code
 * and writing a text that names the path, and that some odd but usable files still load. Each
 * BadInput row has a maker that puts the bad thing at a path in a fresh LibraryUnderTest's
 * temporary directory. The parameterised test runs the maker after start() and before the load,
 * then compares the code and the text. An assertion or skip inside a maker ends only that lambda,
 * so the test checks for one before it loads.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "LibraryUnderTest.h"
#include "music/openmpt/ModuleFile.h"

namespace zav {
namespace {

// Seeded with a fixed value, so every run writes the same bytes and a failure can be replayed.
// Each byte keeps the low eight bits of one generator output.
std::vector<uint8_t> randomBytes(size_t count) {
    std::mt19937 generator(1234);
    std::vector<uint8_t> bytes(count);
    for (auto& byte : bytes) byte = uint8_t(generator());
    return bytes;
}

// Wine, like Windows without developer mode, may refuse to make symbolic links; Linux always can.
void makeSymlink(const std::string& target, const std::string& link) {
    // GTEST_SKIP and ASSERT_FALSE leave only this helper, so each caller must check IsSkipped or
    // HasFatalFailure before going on.
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
#ifdef _WIN32
    if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
#endif
    ASSERT_FALSE(error) << error.message();
}

// Where a character device is always found.
#ifdef _WIN32
const std::string kCharacterDevice = "NUL";
#else
// Reading it yields zeros without end, so the library has to refuse it by its file type rather
// than by its content.
const std::string kCharacterDevice = "/dev/zero";
#endif

// Takes the vector by value and keeps its first `size` bytes. The tiny module's header alone is
// 1084 bytes, so a cut to 600 ends inside the sample headers.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

struct BadInput {
    const char* name;
    std::function<void(const std::string& path)> make;  // puts the bad thing at `path`
    LibraryError error;
    const char* cause;  // part of the error text, besides the path
};

const BadInput kBadInputs[] = {
    {"MissingFile", [](auto&) {}, LibraryError::CannotOpenFile, ": No such file or directory"},
    {"EmptyFile", [](auto& path) { fixture::writeFile(path, {}); }, LibraryError::EmptyFile, " is empty"},
    {"TruncatedInItsHeader", [](auto& path) { fixture::writeFile(path, cut(fixture::tinyModule(), 600)); },
     LibraryError::NotAModule, " is not a module libopenmpt can read"},
    {"RandomBytes", [](auto& path) { fixture::writeFile(path, randomBytes(4096)); }, LibraryError::NotAModule,
     " is not a module libopenmpt can read"},
    {"FiftyMegabytesOfJunk", [](auto& path) { fixture::writeFile(path, randomBytes(50u << 20)); },
     LibraryError::NotAModule, " is not a module libopenmpt can read"},
    {"LargerThanTheLimit",
     [](auto& path) {
         fixture::writeFile(path, fixture::tinyModule());
         // Pads the valid module with zeros to one byte past the limit, which the expected text
         // puts at 67108864 bytes. The 50 MiB of junk (52428800 bytes) stays under the limit and
         // so reaches the parser.
         std::filesystem::resize_file(path, kModuleFileLimit + 1);
     },
     LibraryError::FileTooLarge, " is too large (67108865 bytes; the limit is 67108864 bytes)"},
    {"DanglingSymlink", [](auto& path) { makeSymlink(path + ".gone", path); }, LibraryError::CannotOpenFile,
     ": symbolic link to a missing file"},
#ifndef _WIN32
    {"NamedPipe", [](auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, LibraryError::NotARegularFile,
     " is a named pipe, not a regular file"},
    // Files of /proc say they hold nothing: only reading them tells.
    {"LinkToAProcFile", [](auto& path) { makeSymlink("/proc/self/status", path); }, LibraryError::NotAModule,
     " is not a module libopenmpt can read"},
#endif
    {"Directory", [](auto& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); },
     LibraryError::NotARegularFile, " is a directory, not a regular file"},
};

// Named in test reports by its name rather than its bytes.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class BadModuleFile : public testing::TestWithParam<BadInput> {};

TEST_P(BadModuleFile, LoadsAsZeroWithItsCause) {
    const BadInput& input = GetParam();
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    std::string path = t.directory.file("song.zav");
    input.make(path);
    // The maker's failed assertion or skip ended only the lambda, so the test stops here instead
    // of loading a file that was never made.
    if (HasFatalFailure() || IsSkipped()) return;

    EXPECT_EQ(t.library.loadModule(path), 0u);
    EXPECT_EQ(t.error(), input.error);
    // The quoted path must be followed at once by the row's cause, as in '.../song.zav' is empty.
    EXPECT_NE(t.errorText().find("'" + path + "'" + input.cause), std::string::npos) << t.errorText();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadModuleFile, testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleFile, ACharacterDeviceIsNeverRead) {
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    EXPECT_EQ(t.library.loadModule(kCharacterDevice), 0u);
#ifdef _WIN32
    // The C library's stat finds no file by a device's name, so the refusal there is as for a missing one.
    EXPECT_EQ(t.error(), LibraryError::CannotOpenFile);
#else
    EXPECT_EQ(t.errorText(), "module file '" + kCharacterDevice + "' is a character device, not a regular file");
#endif
}

TEST(ModuleFile, ASymlinkToAModuleLoads) {
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    std::string link = t.directory.file("link.zav");
    ASSERT_NO_FATAL_FAILURE(makeSymlink(t.modulePath, link));
    if (IsSkipped()) return;
    EXPECT_NE(t.library.loadModule(link), 0u) << t.errorText();
}

TEST(ModuleFile, AnyExtensionLoads) {
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    std::string path = t.directory.file("theme.zav");
    fixture::writeFile(path, fixture::tinyModule());
    EXPECT_NE(t.library.loadModule(path), 0u) << t.errorText();
}

// libopenmpt, like the trackers, plays what there is of a module whose data is cut short.
TEST(ModuleFile, ACutInTheSampleDataStillLoadsAndPlays) {
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    std::vector<uint8_t> module = fixture::tinyModule();
    std::string path = t.directory.file("cut.zav");
    // The last 20 bytes lie inside the 64-byte sample data, which follows the 1084-byte header and
    // the 1024-byte pattern, so only sample data is lost.
    fixture::writeFile(path, cut(module, module.size() - 20));

    PlayHandle play = t.library.playModule(t.library.loadModule(path), 1);
    ASSERT_NE(play, 0u) << t.errorText();
    // Pulls two seconds so the shortened data is actually rendered before the library closes.
    t.device.pull(AudioDevice::kSampleRate * 2);
    EXPECT_TRUE(t.library.close());
}

TEST(ModuleFile, ALoadFailureLeavesTheCurrentPlaySounding) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(), 0u);
    EXPECT_EQ(t.library.loadModule(t.directory.file("missing.zav")), 0u);
    // The failed load must neither stop nor replace the play that startTiny began, so the next
    // frames still hold sound.
    EXPECT_GT(fixture::peak(t.device.pull(4096)), 0);
}

}  // namespace
}  // namespace zav
